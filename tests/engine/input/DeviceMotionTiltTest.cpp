// A browser's device-motion reading becomes the tilt the game steers by: the same lean of
// the phone steers the same way whichever way round the screen is turned.

#include "engine/input/DeviceMotionTilt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kG = 9.80665f;

// What the browser reads for a phone held with its screen's right side lowered by `lean`
// radians (the screen upright, facing the rider), with the screen at `screenAngle`: the
// reading points up, against gravity, in the device's own axes.
glm::vec3 ReadingForLean(float lean, int screenAngle) {
    const float right = -std::sin(lean) * kG;  // along the screen's right
    const float up = std::cos(lean) * kG;      // along the screen's up
    switch (screenAngle) {
        case 0:
            return {right, up, 0.0f};
        case 90:  // turned counterclockwise: the device's top is at the screen's left
            return {up, -right, 0.0f};
        case 180:
            return {-right, -up, 0.0f};
        default:  // 270 or -90: the device's top is at the screen's right
            return {-up, right, 0.0f};
    }
}

TEST(DeviceMotionTiltTest, TheRightSideDownSteersRightWhicheverWayTheScreenIsTurned) {
    const float lean = std::asin(0.5f);  // 30 degrees: half the full tilt
    for (const int angle : {0, 90, 180, 270, -90}) {
        SCOPED_TRACE(angle);
        const auto right = TiltFromDeviceMotion(ReadingForLean(lean, angle), angle);
        const auto left = TiltFromDeviceMotion(ReadingForLean(-lean, angle), angle);
        ASSERT_TRUE(right && left);
        EXPECT_NEAR(*right, 0.5f, 1e-5f);
        EXPECT_NEAR(*left, -0.5f, 1e-5f);
    }
}

TEST(DeviceMotionTiltTest, LevelRestsAndAShakeStaysWithinFullTilt) {
    EXPECT_NEAR(*TiltFromDeviceMotion(ReadingForLean(0.0f, 90), 90), 0.0f, 1e-6f);
    EXPECT_NEAR(*TiltFromDeviceMotion({0.0f, 0.0f, kG}, 90), 0.0f, 1e-6f);  // lying flat
    EXPECT_FLOAT_EQ(*TiltFromDeviceMotion({0.0f, 3.0f * kG, 0.0f}, 90), 1.0f);
    EXPECT_FLOAT_EQ(*TiltFromDeviceMotion({0.0f, -3.0f * kG, 0.0f}, 90), -1.0f);
}

TEST(DeviceMotionTiltTest, AReadingThatIsNotANumberIsNoTilt) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(TiltFromDeviceMotion({nan, 0.0f, 0.0f}, 0));
    EXPECT_FALSE(TiltFromDeviceMotion({0.0f, inf, 0.0f}, 90));
}

}  // namespace
}  // namespace engine
