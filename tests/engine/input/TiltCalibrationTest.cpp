// A motion sensor calibrated as the player holds the device: the neutral angle reads as
// upright, the full-tilt angle's distance from it either way is full lean.

#include "engine/input/TiltCalibration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/MathUtil.h"

namespace engine {
namespace {

float ReadingAt(float degrees) {
    return std::sin(degrees * math::kDegToRad);
}

TEST(TiltCalibrationTest, TheNeutralAngleReadsUprightAndTheSpanIsTheSameBothWays) {
    struct Case {
        float neutral, fullTilt, held, expected;
    };
    const Case cases[] = {
        {20.0f, 50.0f, 20.0f, 0.0f},    // held as the player rides: upright
        {20.0f, 50.0f, 50.0f, 1.0f},    // the full-tilt angle: full lean right
        {20.0f, 50.0f, 35.0f, 0.5f},    // half way
        {20.0f, 50.0f, -10.0f, -1.0f},  // 30 degrees the other way: full lean left
        {20.0f, 50.0f, 0.0f, -2.0f / 3.0f},
        {20.0f, 50.0f, 80.0f, 1.0f},     // past full tilt: still full lean
        {-15.0f, -45.0f, -15.0f, 0.0f},  // full tilt set to the left works the same
        {-15.0f, -45.0f, 0.0f, 0.5f},
        {0.0f, 60.0f, 30.0f, 0.5f},  // the defaults
    };
    for (const Case& c : cases) {
        const TiltCalibration calibration{c.neutral, c.fullTilt};
        EXPECT_NEAR(calibration.Apply(ReadingAt(c.held)), c.expected, 1e-4f)
            << "neutral " << c.neutral << " full tilt " << c.fullTilt << " held at " << c.held;
    }
}

TEST(TiltCalibrationTest, ACalibrationTooNarrowOrBrokenFallsBackToTheDefaults) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const TiltCalibration broken : {TiltCalibration{10.0f, 12.0f}, TiltCalibration{nan, 40.0f},
                                         TiltCalibration{0.0f, 400.0f}}) {
        EXPECT_FALSE(TiltCalibration::Usable(broken.neutralAngle, broken.fullTiltAngle));
        EXPECT_NEAR(broken.Apply(ReadingAt(30.0f)), 0.5f, 1e-4f)
            << broken.neutralAngle << " .. " << broken.fullTiltAngle;
    }
    EXPECT_EQ(TiltCalibration{}.Apply(nan), 0.0f);
}

}  // namespace
}  // namespace engine
