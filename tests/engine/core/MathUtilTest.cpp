#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/MathUtil.h"

namespace math = engine::math;

namespace {

constexpr float kNoLimit = std::numeric_limits<float>::infinity();

// The critically damped step worked by hand: T = 0.1, dt = 0.02, from 0 to 10 at rest.
// ω = 20, x = 0.4, e = 1 / (1 + 0.4 + 0.0768 + 0.01504) = 0.670313;
// c = −10, k = (0 + 20 × −10) × 0.02 = −4; v = (0 − 20 × −4) × e = 53.6251;
// result = 10 + (−10 − 4) × e = 0.615616.
TEST(SmoothDamp, MatchesTheHandComputedStep) {
    float velocity = 0.0f;
    const float result = math::SmoothDamp(0.0f, 10.0f, velocity, 0.1f, kNoLimit, 0.02f);
    EXPECT_NEAR(result, 0.615616f, 1e-5);
    EXPECT_NEAR(velocity, 53.6251f, 1e-3);
}

TEST(SmoothDamp, FloorsSmoothTimeAndGuardsOvershoot) {
    float velocity = 0.0f;
    // T floored at 0.0001 (a zero would divide by zero): one step all but arrives.
    const float snapped = math::SmoothDamp(0.0f, 10.0f, velocity, 0.0f, kNoLimit, 0.02f);
    EXPECT_TRUE(std::isfinite(velocity));
    EXPECT_NEAR(snapped, 10.0f, 1e-3);
    EXPECT_LE(snapped, 10.0f);
    // A large carried velocity would overshoot: the result is the target, rate zeroed.
    velocity = 1000.0f;
    EXPECT_FLOAT_EQ(math::SmoothDamp(9.9f, 10.0f, velocity, 0.3f, kNoLimit, 0.02f), 10.0f);
    EXPECT_EQ(velocity, 0.0f);
}

TEST(SmoothDamp, RateLimitClampsTheChange) {
    float limited = 0.0f;
    float free = 0.0f;
    const float a = math::SmoothDamp(0.0f, 100.0f, limited, 0.1f, 10.0f, 0.02f);
    const float b = math::SmoothDamp(0.0f, 100.0f, free, 0.1f, kNoLimit, 0.02f);
    EXPECT_LT(a, b);
    // With the limit the target seen is only maxSpeed × T = 1 away.
    EXPECT_NEAR(a, 1.0f - 1.4f * 0.670313f, 1e-5);
}

TEST(Interpolation, ClampedUnclampedAndInverse) {
    EXPECT_FLOAT_EQ(math::Lerp(2, 4, 1.5f), 4);
    EXPECT_FLOAT_EQ(math::ULerp(2, 4, 1.5f), 5);
    EXPECT_FLOAT_EQ(math::ULerp(2, 4, -1), 0);
    EXPECT_FLOAT_EQ(math::InverseLerp(2, 4, 3), 0.5f);
    EXPECT_FLOAT_EQ(math::InverseLerp(2, 4, 9), 1);
    EXPECT_FLOAT_EQ(math::InverseLerp(3, 3, 9), 0);
    EXPECT_FLOAT_EQ(math::MoveTowards(0, 10, 3), 3);
    EXPECT_FLOAT_EQ(math::MoveTowards(9, 10, 3), 10);
    EXPECT_FLOAT_EQ(math::MoveTowards(0, -10, 3), -3);
}

TEST(Interpolation, VectorSlerpBlendsDirectionAndLength) {
    const glm::vec3 half = math::Slerp(glm::vec3(2, 0, 0), glm::vec3(0, 0, 4), 0.5f);
    EXPECT_NEAR(glm::length(half), 3.0f, 1e-5);
    EXPECT_NEAR(half.x, half.z, 1e-5);  // on the 45° line, not the chord
    const glm::vec3 end = math::Slerp(glm::vec3(2, 0, 0), glm::vec3(0, 0, 4), 7.0f);
    EXPECT_NEAR(end.z, 4.0f, 1e-5);
    // Equal directions stay put (a rounded-off angle once sent them round a made-up axis).
    const glm::vec3 same{0.0f, 2.291f, 0.3f};
    const glm::vec3 still = math::Slerp(same, same, 0.5f);
    EXPECT_NEAR(glm::length(still - same), 0.0f, 1e-6);
    const glm::vec3 opposite = math::Slerp(glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0), 0.5f);
    EXPECT_NEAR(glm::length(opposite), 1.0f, 1e-5);
    EXPECT_NEAR(opposite.x, 0.0f, 1e-5);
}

TEST(Interpolation, QuaternionSlerpTakesTheShortArc) {
    const glm::quat a = math::EulerToQuat({0, 10, 0});
    const glm::quat b = -math::EulerToQuat({0, 350, 0});  // same rotation, other hemisphere
    const glm::quat mid = math::Slerp(a, b, 0.5f);
    EXPECT_NEAR(math::QuatToEuler(mid).y, 0.0f, 1e-3);
}

}  // namespace
