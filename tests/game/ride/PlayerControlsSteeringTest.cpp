#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "RiderScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "game/ride/PlayerControls.h"

namespace game {
namespace {

/// One frame's lateral move per unit of tilt at the lowest speed: 0.98 x 0.65 + 0.02.
constexpr float kMovePerTiltAtMinSpeed = 0.657f;

class SteeringTest : public testing::Test {
  protected:
    RiderScene scene;
    PlayerControls& rider = *scene.rider;
};

struct TouchCase {
    std::string label;
    bool left;
    bool right;
    float tilt;
    float move;  ///< of HorizontalMoveValue, per unit of tilt and frame
};

void PrintTo(const TouchCase& c, std::ostream* os) {
    *os << c.label;
}

class SideTouchTest : public testing::TestWithParam<TouchCase> {
  protected:
    RiderScene scene;
    PlayerControls& rider = *scene.rider;
};

TEST_P(SideTouchTest, ATouchedSideBlocksOnlyTheTiltTowardsIt) {
    const TouchCase& c = GetParam();
    rider.leftCarTouch = c.left;
    rider.rightCarTouch = c.right;
    scene.SetInputs({}, c.tilt);
    scene.RunFrames(1);
    const float expected = c.tilt * c.move;
    EXPECT_NEAR(rider.HorizontalMoveValue, expected, 1e-4f);
    // The rider's right is world -x.
    EXPECT_NEAR(rider.transform().position().x, -expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Sides, SideTouchTest,
    testing::Values(TouchCase{"FreeRight", false, false, 0.5f, kMovePerTiltAtMinSpeed},
                    TouchCase{"FreeLeft", false, false, -0.5f, kMovePerTiltAtMinSpeed},
                    TouchCase{"LeftTouchedTiltLeft", true, false, -0.5f, 0.0f},
                    TouchCase{"LeftTouchedTiltRight", true, false, 0.5f, kMovePerTiltAtMinSpeed},
                    TouchCase{"RightTouchedTiltRight", false, true, 0.5f, 0.0f},
                    TouchCase{"RightTouchedTiltLeft", false, true, -0.5f, kMovePerTiltAtMinSpeed},
                    TouchCase{"BothTouchedTiltRight", true, true, 0.5f, kMovePerTiltAtMinSpeed},
                    TouchCase{"BothTouchedTiltLeft", true, true, -0.5f, kMovePerTiltAtMinSpeed}),
    [](const testing::TestParamInfo<TouchCase>& info) { return info.param.label; });

TEST_F(SteeringTest, TheTiltMovesFasterAtTheSpeedCap) {
    rider.minSpeed = 10.0f;
    rider.m_Topspeed = 30.0f;
    scene.RunFrames(1);
    rider.TargetSpeed = 30.0f;
    rider.speed = 30.0f;
    rider.accelerBtnPressed = true;
    scene.SetInputs({}, 0.5f);
    scene.RunFrames(1);
    // 0.98 x 1.4 + 0.02 at the cap (the speed eased by a hair on the way).
    EXPECT_NEAR(rider.HorizontalMoveValue, 0.5f * 1.392f, 1e-3f);
}

TEST_F(SteeringTest, FullTiltStopsAtTheMeasuredBorders) {
    scene.SetInputs({}, 1.0f);
    scene.RunFrames(30);
    EXPECT_EQ(rider.rightvalue, -RiderScene::kBorderX);
    EXPECT_FLOAT_EQ(rider.HorizontalMoveValue, RiderScene::kBorderX);
    EXPECT_NEAR(rider.transform().position().x, -RiderScene::kBorderX, 1e-4f);

    scene.SetInputs({}, -1.0f);
    scene.RunFrames(40);
    EXPECT_EQ(rider.leftvalue, RiderScene::kBorderX);
    EXPECT_FLOAT_EQ(rider.HorizontalMoveValue, -RiderScene::kBorderX);
    const glm::vec3 position = rider.transform().position();
    EXPECT_NEAR(position.x, RiderScene::kBorderX, 1e-4f);
    // The alignment keeps the height and lets the bike roll on down the road.
    EXPECT_NEAR(position.y, 0.5f, 1e-4f);
    EXPECT_LT(position.z, -10.0f);
}

TEST_F(SteeringTest, ACarHitFirstByABorderRayLeavesThatLimit) {
    const float templateRight = rider.rightvalue;
    engine::GameObject* car = scene.AddCar(-3.0f);
    scene.RunFrames(2);
    EXPECT_EQ(rider.rightvalue, templateRight);
    EXPECT_EQ(rider.leftvalue, RiderScene::kBorderX);

    car->SetActive(false);
    scene.RunFrames(1);
    EXPECT_EQ(rider.rightvalue, -RiderScene::kBorderX);
}

TEST_F(SteeringTest, ADriftHoldsTheLineButTheBikeStillLeans) {
    rider.m_Topspeed = 100.0f;
    scene.RunFrames(1);
    rider.TargetSpeed = 90.0f;
    rider.speed = 90.0f;
    rider.accelerBtnReleased = true;
    scene.RunFrames(60);
    ASSERT_TRUE(rider.isDrifted);

    const float line = rider.HorizontalMoveValue;
    const float x = rider.transform().position().x;
    scene.SetInputs({}, 0.8f);
    scene.RunFrames(10);
    ASSERT_TRUE(rider.isDrifted);
    EXPECT_EQ(rider.HorizontalMoveValue, line);
    EXPECT_NEAR(rider.transform().position().x, x, 1e-4f);
    EXPECT_GT(rider.curSpin, 0.0f);
    EXPECT_NE(engine::math::DeltaAngle(rider.steerWheelT->localEulerAngles().y, 0.0f), 0.0f);
}

TEST_F(SteeringTest, LeanIsCappedAndTheHandlebarTurnsLessAtSpeed) {
    rider.maxWheelSpin = 8.0f;
    rider.minSpeed = 10.0f;
    rider.m_Topspeed = 20.0f;
    rider.accelerBtnPressed = true;
    scene.SetInputs({}, 1.0f);
    scene.RunFrames(180);
    ASSERT_GT(rider.speed, 19.99f);

    EXPECT_FLOAT_EQ(rider.curSpin, 8.0f);
    const glm::vec3 body = rider.bikeT->localEulerAngles();
    EXPECT_NEAR(engine::math::DeltaAngle(body.y, 8.0f * 0.3f - 180.0f), 0.0f, 1e-3f);
    EXPECT_NEAR(engine::math::DeltaAngle(body.z, 8.0f * 0.7f), 0.0f, 1e-3f);
    const float bar = engine::math::DeltaAngle(0.0f, rider.steerWheelT->localEulerAngles().y);
    EXPECT_NEAR(bar, 8.0f * rider.minSpeed / rider.speed, 1e-3f);
    EXPECT_LT(bar, 4.01f);
}

TEST_F(SteeringTest, WithoutMobileInputsTheBikeNeitherSteersNorAlignsNorLeans) {
    rider.useMobileInputs = false;
    engine::GameObject::FindWithTag("Road")->transform().SetPosition({2.0f, 0.0f, 0.0f});
    scene.SetInputs({}, 1.0f);
    scene.RunFrames(10);
    EXPECT_EQ(rider.HorizontalMoveValue, 0.0f);
    EXPECT_EQ(rider.curSpin, 0.0f);
    EXPECT_NEAR(rider.transform().position().x, 0.0f, 1e-4f);
}

TEST_F(SteeringTest, TheRiderFollowsTheRoadsReferencePointSideways) {
    engine::GameObject::FindWithTag("Road")->transform().SetPosition({2.0f, 0.0f, -30.0f});
    scene.RunFrames(1);
    const glm::vec3 position = rider.transform().position();
    EXPECT_NEAR(position.x, 2.0f, 1e-4f);
    EXPECT_NEAR(position.y, 0.5f, 1e-4f);
    EXPECT_GT(position.z, -1.0f);
}

}  // namespace
}  // namespace game
