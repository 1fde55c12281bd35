// The devices that steer never fight: the last one used steers, a stick or a mouse left at
// rest does not pull against the keys, and each device has its own sensitivity and dead zone,
// with the curve and the invert option on top.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/input/TiltEmulator.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

/// One frame of input and the tilt expected after it.
struct Frame {
    int keys;
    float stick;
    std::optional<float> mouse;
    std::optional<float> sensor;
    float expected;
    const char* why;
};

void Ride(TiltEmulator& tilt, const std::vector<Frame>& frames, float dt = kFrame) {
    for (const Frame& f : frames) {
        tilt.Update(dt, {f.keys, f.stick, f.mouse, f.sensor, nullptr});
        EXPECT_NEAR(tilt.value(), f.expected, 1e-4f) << f.why;
    }
}

TiltSettings InstantKeys() {
    TiltSettings settings;
    settings.keyRate = 1000.0f;  // full lean in one frame, so each frame shows who steers
    settings.returnRate = 1000.0f;
    return settings;
}

TEST(SteeringDevicesTest, AStickAtRestNeverOverridesTheKeys) {
    TiltEmulator tilt(InstantKeys());
    Ride(tilt, {
                   {0, 0.15f, {}, {}, 0.0f, "a worn stick resting inside its 0.2 dead zone"},
                   {1, 0.18f, {}, {}, 1.0f, "the right key leans fully, the stick adds nothing"},
                   {1, -0.19f, {}, {}, 1.0f, "the stick wobbling in its dead zone changes nothing"},
               });
}

TEST(SteeringDevicesTest, TheLastDeviceUsedSteersAndLettingGoHandsNothingBack) {
    TiltEmulator tilt(InstantKeys());
    Ride(tilt, {
                   {0, 0.6f, {}, {}, 0.5f, "the stick pushed right steers"},
                   {-1, 0.6f, {}, {}, -1.0f, "the left key takes over; the held stick is ignored"},
                   {-1, 0.0f, {}, {}, -1.0f, "letting the stick go back to rest is no use of it"},
                   {-1, -0.6f, {}, {}, -0.5f, "pushing it again takes the steering back"},
                   {0, -0.6f, {}, {}, -0.5f, "releasing the key leaves the stick steering"},
               });
}

TEST(SteeringDevicesTest, AMouseParkedAtTheEdgeLeavesTheKeysAlone) {
    TiltSettings settings = InstantKeys();
    settings.mouseTilt = true;
    TiltEmulator tilt(settings);
    Ride(tilt, {
                   {0, 0.0f, 0.0f, {}, -1.0f, "the mouse at the left edge steers left"},
                   {1, 0.0f, 0.0f, {}, 1.0f, "the right key wins over the parked mouse"},
                   {0, 0.0f, 0.0f, {}, 0.0f, "released: upright, not back to the mouse's lean"},
                   {0, 0.0f, 0.75f, {}, 0.5f, "moving the mouse takes over"},
               });
}

TEST(SteeringDevicesTest, ASensorHeldInAHandTakesOverOnlyWhenTiltedOnPurpose) {
    TiltEmulator tilt(InstantKeys());
    Ride(tilt, {
                   {1, 0.0f, {}, 0.02f, 1.0f, "keys first, the sensor nearly level"},
                   {1, 0.0f, {}, 0.09f, 1.0f, "a hand's tremor is below the sensor's threshold"},
                   {1, 0.0f, {}, -0.4f, -0.4f, "a real tilt steers"},
               });
}

TEST(SteeringDevicesTest, EachDeviceHasItsOwnSensitivityAndDeadZone) {
    struct Case {
        const char* device;
        TiltEmulator::Sources sources;
        DeviceSteering own;
        float expected;
    };
    const DeviceSteering pad{2.0f, 0.5f};
    const Case cases[] = {
        {"pad's own dead zone and doubling", {0, 0.75f, {}, {}, &pad}, {}, 1.0f},
        {"pad's own dead zone cuts more", {0, 0.4f, {}, {}, &pad}, {}, 0.0f},
        {"mouse halved, 0.2 dead zone", {0, 0.0f, 1.0f, {}, nullptr}, {0.5f, 0.2f}, 0.5f},
        {"mouse inside its dead zone", {0, 0.0f, 0.55f, {}, nullptr}, {1.0f, 0.2f}, 0.0f},
        {"sensor with a 0.1 dead zone", {0, 0.0f, {}, 0.55f, nullptr}, {1.0f, 0.1f}, 0.5f},
    };
    for (const Case& c : cases) {
        TiltSettings settings;
        settings.mouseTilt = true;
        settings.mouse = c.own;
        settings.sensor = c.own;
        TiltEmulator tilt(settings);
        tilt.Update(kFrame, c.sources);
        EXPECT_NEAR(tilt.value(), c.expected, 1e-5f) << c.device;
    }
}

TEST(SteeringDevicesTest, KeySensitivityScalesTheRamp) {
    TiltSettings settings;
    settings.keyRate = 2.0f;
    settings.keySensitivity = 2.0f;
    TiltEmulator tilt(settings);
    Ride(tilt, {{1, 0.0f, {}, {}, 0.4f, "twice the ramp"}, {0, 0.0f, {}, {}, 0.0f, "and back"}},
         0.1f);
}

TEST(SteeringDevicesTest, ProgressiveCurveIsGentleNearTheCentreAndInvertTurnsEveryAnalogDevice) {
    struct Case {
        TiltCurve curve;
        bool invert;
        float stick, expected;
    };
    const Case cases[] = {
        {TiltCurve::Linear, false, 0.6f, 0.5f},        {TiltCurve::Progressive, false, 0.6f, 0.25f},
        {TiltCurve::Progressive, false, -1.0f, -1.0f}, {TiltCurve::Linear, true, 0.6f, -0.5f},
        {TiltCurve::Progressive, true, -0.6f, 0.25f},
    };
    for (const Case& c : cases) {
        TiltSettings settings;
        settings.curve = c.curve;
        settings.invert = c.invert;
        TiltEmulator tilt(settings);
        tilt.Update(kFrame, {0, c.stick, {}, {}, nullptr});
        EXPECT_NEAR(tilt.value(), c.expected, 1e-5f)
            << "curve " << static_cast<int>(c.curve) << " invert " << c.invert << " stick "
            << c.stick;
    }
    TiltSettings inverted = InstantKeys();
    inverted.invert = true;
    TiltEmulator keys(inverted);
    Ride(keys, {{1, 0.0f, {}, {}, 1.0f, "the keys say which side: invert leaves them"}});
}

}  // namespace
}  // namespace engine
