#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "RiderScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/render/Animator.h"
#include "game/core/SettingsKeys.h"
#include "game/hud/GameUIController.h"
#include "game/ride/PlayerControls.h"

namespace game {
namespace {

class RiderSpeedTest : public testing::Test {
  protected:
    RiderScene scene;
    PlayerControls& rider = *scene.rider;
};

TEST_F(RiderSpeedTest, FirstFrameWithoutInputHeadsForTheMinimumSpeed) {
    ASSERT_EQ(rider.TargetSpeed, 5.0f);
    scene.RunFrames(1);
    EXPECT_EQ(rider.CurrentGameState, GameState::Playing);
    EXPECT_EQ(rider.TargetSpeed, rider.minSpeed);
    EXPECT_EQ(rider.speed, rider.minSpeed);
    EXPECT_FLOAT_EQ(rider.curSpeedMetric, rider.minSpeed * 1.3333f);
}

TEST_F(RiderSpeedTest, ThrottleFromTheFirstFramePullsFromTheMinimumSpeed) {
    rider.accelerBtnPressed = true;
    scene.RunFrames(1);
    EXPECT_FLOAT_EQ(rider.TargetSpeed, rider.minSpeed + 5.0f * rider.powerRange);
    EXPECT_GE(rider.speed, rider.minSpeed);

    rider.accelerBtnReleased = true;
    scene.RunFrames(1);
    EXPECT_FLOAT_EQ(rider.TargetSpeed, rider.minSpeed + 5.0f * rider.powerRange);
}

TEST_F(RiderSpeedTest, CoastingEndsExactlyAtTheMinimumSpeed) {
    scene.RunFrames(1);
    rider.TargetSpeed = rider.minSpeed + 0.05f;
    scene.RunFrames(1);
    EXPECT_FLOAT_EQ(rider.TargetSpeed, rider.minSpeed + 0.015f);
    scene.RunFrames(1);
    EXPECT_EQ(rider.TargetSpeed, rider.minSpeed);
}

TEST_F(RiderSpeedTest, ArrowKeysActAsThrottleAndBrake) {
    scene.SetInputs({"Up"});
    scene.RunFrames(30);
    EXPECT_TRUE(rider.startAcceleration);
    EXPECT_TRUE(rider.rightHandAnimator->GetBool("StartAcceleration"));
    const float throttled = rider.TargetSpeed;
    EXPECT_GT(throttled, rider.minSpeed + 1.0f);

    scene.SetInputs({"Down"});
    scene.RunFrames(1);
    EXPECT_FALSE(rider.startAcceleration);
    EXPECT_FALSE(rider.rightHandAnimator->GetBool("StartAcceleration"));
    EXPECT_LT(rider.TargetSpeed, throttled);

    // Both arrows held hold the speed, as both buttons do.
    scene.SetInputs({"Up", "Down"});
    scene.RunFrames(1);
    const float held = rider.TargetSpeed;
    scene.RunFrames(5);
    EXPECT_EQ(rider.TargetSpeed, held);
}

TEST_F(RiderSpeedTest, MilesPerHourWhenNotMetric) {
    rider.isMetricSystem = false;
    scene.RunFrames(1);
    EXPECT_FLOAT_EQ(rider.curSpeedMetric, rider.minSpeed * 0.828474f);
}

struct StepCase {
    std::string label;
    bool braking;
    float before;  ///< TargetSpeed, with the cap at 100 and the minimum at 10
    float after;
};

void PrintTo(const StepCase& c, std::ostream* os) {
    *os << c.label;
}

class RiderStepBandTest : public testing::TestWithParam<StepCase> {
  protected:
    RiderScene scene;
    PlayerControls& rider = *scene.rider;
};

TEST_P(RiderStepBandTest, OneFrameMovesTheTargetByTheBandsStep) {
    const StepCase& c = GetParam();
    rider.m_Topspeed = 100.0f;
    scene.RunFrames(1);
    rider.TargetSpeed = c.before;
    rider.speed = c.before;
    (c.braking ? rider.accelerBtnReleased : rider.accelerBtnPressed) = true;
    scene.RunFrames(1);
    EXPECT_FLOAT_EQ(rider.TargetSpeed, c.after);
}

// powerRange 0.04 and brakeRange 0.08 per step.
INSTANTIATE_TEST_SUITE_P(
    Bands, RiderStepBandTest,
    testing::Values(StepCase{"ThrottleBelow40Percent", false, 39.9f, 39.9f + 0.2f},
                    StepCase{"ThrottleAt40Percent", false, 40.0f, 40.0f + 0.16f},
                    StepCase{"ThrottleBelow65Percent", false, 64.9f, 64.9f + 0.16f},
                    StepCase{"ThrottleAt65Percent", false, 65.0f, 65.0f + 0.12f},
                    StepCase{"ThrottleStopsAtTheCap", false, 99.95f, 100.0f},
                    StepCase{"BrakeAbove70Percent", true, 70.1f, 70.1f - 0.48f},
                    StepCase{"BrakeAt70Percent", true, 70.0f, 70.0f - 0.32f},
                    StepCase{"BrakeAt65Percent", true, 65.0f, 65.0f - 0.32f},
                    StepCase{"BrakeBelow65Percent", true, 64.9f, 64.9f - 0.4f},
                    StepCase{"BrakeAbove55Percent", true, 55.1f, 55.1f - 0.4f},
                    StepCase{"BrakeAt55Percent", true, 55.0f, 55.0f - 0.32f},
                    StepCase{"BrakeStopsAtTheMinimum", true, 10.2f, 10.0f}),
    [](const testing::TestParamInfo<StepCase>& info) { return info.param.label; });

TEST_F(RiderSpeedTest, ASlowBumpBrakesHardAndIgnoresTheThrottle) {
    rider.m_Topspeed = 100.0f;
    scene.RunFrames(1);
    rider.TargetSpeed = 50.0f;
    rider.accelerBtnPressed = true;
    rider.carWasTouched = true;
    scene.RunFrames(1);
    EXPECT_FLOAT_EQ(rider.TargetSpeed, 50.0f - 0.08f * 50.0f);
    EXPECT_FALSE(rider.startAcceleration);
}

/// Frames of braking until the braking time, summed as the rider sums it, reaches 0.8 s.
int FramesToReachDriftTime() {
    float brakingTime = 0.0f;
    int frames = 0;
    while (brakingTime < 0.8f) {
        brakingTime += RiderScene::kFrame;
        ++frames;
    }
    return frames;
}

class RiderDriftTest : public RiderSpeedTest {
  protected:
    /// Braking at the minimum speed holds the displayed speed where it is.
    void RideAtMinimumSpeed(float minSpeed) {
        rider.m_Topspeed = 100.0f;
        rider.minSpeed = minSpeed;
        scene.RunFrames(1);
    }
    bool DriftEffectsShown() const {
        return rider.brakesDriftSound->activeSelf() &&
               scene.hud->brakesDriftDangeurIcon->activeSelf();
    }
    bool DriftEffectsHidden() const {
        return !rider.brakesDriftSound->activeSelf() &&
               !scene.hud->brakesDriftDangeurIcon->activeSelf();
    }
};

TEST_F(RiderDriftTest, StartsAtADisplayed70OnTheFrameBrakingReaches0_8s) {
    RideAtMinimumSpeed(52.51f);
    ASSERT_GE(rider.curSpeedMetric, 70.0f);
    ASSERT_LT(rider.curSpeedMetric, 70.02f);
    rider.accelerBtnReleased = true;

    const int frames = FramesToReachDriftTime();
    scene.RunFrames(frames - 1);
    EXPECT_FALSE(rider.isDrifted);
    EXPECT_TRUE(DriftEffectsHidden());
    scene.RunFrames(1);
    EXPECT_TRUE(rider.isDrifted);
    EXPECT_TRUE(DriftEffectsShown());
}

TEST_F(RiderDriftTest, StartsWhenTheBrakingTimeReachesExactly0_8s) {
    RideAtMinimumSpeed(52.51f);
    rider.accelerBtnReleased = true;
    // Sixteenths of a second add up without rounding, so the sum lands on 0.8 exactly.
    constexpr float kStep = 0.0625f;
    rider.brakingTime = 0.8f - kStep;
    scene.engine.RunFrame(kStep);
    ASSERT_EQ(rider.brakingTime, 0.8f);
    EXPECT_TRUE(rider.isDrifted);
}

TEST_F(RiderDriftTest, NeverStartsBelowADisplayed70) {
    RideAtMinimumSpeed(52.49f);
    ASSERT_LT(rider.curSpeedMetric, 70.0f);
    rider.accelerBtnReleased = true;
    for (int frame = 0; frame < 300; ++frame) {
        scene.RunFrames(1);
        ASSERT_FALSE(rider.isDrifted) << "frame " << frame;
        ASSERT_EQ(rider.brakingTime, 0.0f) << "frame " << frame;
    }
    EXPECT_TRUE(DriftEffectsHidden());
}

TEST_F(RiderDriftTest, ThrottleWithTheBrakeEndsTheDriftAndHoldsTheTarget) {
    RideAtMinimumSpeed(10.0f);
    rider.TargetSpeed = 90.0f;
    rider.speed = 90.0f;
    rider.accelerBtnReleased = true;
    scene.RunFrames(FramesToReachDriftTime() + 1);
    ASSERT_TRUE(rider.isDrifted);

    rider.accelerBtnPressed = true;
    const float target = rider.TargetSpeed;
    scene.RunFrames(1);
    EXPECT_FALSE(rider.isDrifted);
    EXPECT_EQ(rider.brakingTime, 0.0f);
    EXPECT_TRUE(DriftEffectsHidden());
    EXPECT_FALSE(rider.startAcceleration);
    EXPECT_EQ(rider.TargetSpeed, target);
}

TEST_F(RiderDriftTest, BrakingEndsAWheelie) {
    scene.RunFrames(1);
    rider.isRearUpActive = true;
    rider.accelerBtnReleased = true;
    scene.RunFrames(1);
    EXPECT_FALSE(rider.isRearUpActive);
}

struct NeedleCase {
    std::string label;
    const char* motorbikeName;  ///< nullptr: no bike chosen in the settings
    bool driven;
    float gain;
    float offset;
};

void PrintTo(const NeedleCase& c, std::ostream* os) {
    *os << c.label;
}

class SpeedometerNeedleTest : public testing::TestWithParam<NeedleCase> {
  protected:
    RiderScene scene;
    PlayerControls& rider = *scene.rider;
};

TEST_P(SpeedometerNeedleTest, PointsAtTheDisplayedSpeedOnTheBikesDial) {
    const NeedleCase& c = GetParam();
    if (c.motorbikeName) keys::MotorbikeName.Set(c.motorbikeName);
    rider.minSpeed = 30.0f;
    scene.RunFrames(1);

    const glm::vec3 needle = rider.speedArrow_T->localEulerAngles();
    const float expectedZ = c.driven ? rider.curSpeedMetric * c.gain + c.offset : 10.0f;
    EXPECT_NEAR(engine::math::DeltaAngle(needle.z, expectedZ), 0.0f, 0.01f);
    EXPECT_NEAR(engine::math::DeltaAngle(needle.x, 15.0f), 0.0f, 0.01f);
    EXPECT_NEAR(engine::math::DeltaAngle(needle.y, 0.0f), 0.0f, 0.01f);
}

TEST_P(SpeedometerNeedleTest, AfterACrashTheSpeedAndTheNeedleFallToNothing) {
    const NeedleCase& c = GetParam();
    if (c.motorbikeName) keys::MotorbikeName.Set(c.motorbikeName);
    rider.minSpeed = 30.0f;
    rider.TargetSpeed = rider.speed = 60.0f;
    scene.RunFrames(1);
    rider.DieOf(CrashCause::FrontRay);
    scene.RunFrames(18);  // 0.3 s
    EXPECT_EQ(rider.speed, 0.0f);
    EXPECT_EQ(rider.curSpeedMetric, 0.0f);
    const float expectedZ = c.driven ? c.offset : 10.0f;
    EXPECT_NEAR(engine::math::DeltaAngle(rider.speedArrow_T->localEulerAngles().z, expectedZ), 0.0f,
                0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Dials, SpeedometerNeedleTest,
    testing::Values(NeedleCase{"Yamaha", "YamahaYZF750R", true, 1.25f, -124.0f},
                    NeedleCase{"Harley", "HarleyDavidsonNR", true, 0.94f, -114.0f},
                    NeedleCase{"Bmw", "BMW1100R", true, 0.96f, -55.0f},
                    NeedleCase{"SuzukiLeftAlone", "SUZUKIDR200S", false, 0.0f, 0.0f},
                    NeedleCase{"NoBikeChosenReadsAsYamaha", nullptr, true, 1.25f, -124.0f}),
    [](const testing::TestParamInfo<NeedleCase>& info) { return info.param.label; });

}  // namespace
}  // namespace game
