// The desktop's stand-in for the phone's tilt: the key ramp and its return, the stick's
// dead zone, the mouse, and their sum clamped to full lean.

#include "engine/input/TiltEmulator.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(TiltEmulatorTest, KeysRampTowardsFullLeanAndBack) {
    TiltSettings settings;
    settings.keyRate = 2.0f;
    settings.returnRate = 4.0f;
    TiltEmulator tilt(settings);
    struct Step {
        int keyDirection;
        float expected;
    };
    const Step steps[] = {
        {1, 0.2f},   {1, 0.4f}, {1, 0.6f}, {1, 0.8f}, {1, 1.0f}, {1, 1.0f},  // held right
        {0, 0.6f},   {0, 0.2f}, {0, 0.0f}, {0, 0.0f},                        // released
        {-1, -0.2f}, {1, 0.0f},                                              // left, then right
    };
    int frame = 0;
    for (const Step& step : steps) {
        tilt.Update(0.1f, {step.keyDirection, 0.0f, {}, {}, nullptr});
        EXPECT_NEAR(tilt.value(), step.expected, 1e-5f) << "frame " << frame++;
    }
}

TEST(TiltEmulatorTest, StickDeadZoneCutsTheCentreAndKeepsFullDeflection) {
    struct Case {
        float stick, deadZone, expected;
    };
    const Case cases[] = {
        {0.1f, 0.2f, 0.0f},   {0.2f, 0.2f, 0.0f}, {0.6f, 0.2f, 0.5f}, {1.0f, 0.2f, 1.0f},
        {-0.6f, 0.2f, -0.5f}, {1.5f, 0.2f, 1.0f}, {0.3f, 0.0f, 0.3f}, {0.9f, 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(TiltEmulator::ApplyDeadZone(c.stick, c.deadZone), c.expected, 1e-6f)
            << c.stick << " in dead zone " << c.deadZone;
    }
}

TEST(TiltEmulatorTest, SourcesAddUpScaledBySensitivityAndClamped) {
    struct Case {
        float sensitivity;
        TiltEmulator::Sources sources;
        float expected;
    };
    const Case cases[] = {
        {1.0f, {0, 0.6f, {}, {}, nullptr}, 0.5f},  // stick past the 0.2 dead zone
        {2.0f, {0, 0.6f, {}, {}, nullptr}, 1.0f},  // doubled, clamped
        {0.5f, {0, -1.0f, {}, {}, nullptr}, -0.5f},
        {1.0f, {0, 0.0f, 0.75f, {}, nullptr}, 0.5f},  // mouse three quarters across
        {1.0f, {0, 0.0f, 0.5f, {}, nullptr}, 0.0f},   // mouse in the middle
        {1.0f, {0, -0.6f, 0.0f, {}, nullptr}, -1.0f},
    };
    for (const Case& c : cases) {
        TiltSettings settings;
        settings.sensitivity = c.sensitivity;
        TiltEmulator tilt(settings);
        tilt.Update(1.0f / 60.0f, c.sources);
        EXPECT_NEAR(tilt.value(), c.expected, 1e-5f)
            << "sensitivity " << c.sensitivity << " stick " << c.sources.stick;
    }
}

}  // namespace
}  // namespace engine
