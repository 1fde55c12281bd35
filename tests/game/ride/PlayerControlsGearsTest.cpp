#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "RiderScene.h"
#include "engine/render/Animator.h"
#include "game/ride/PlayerControls.h"

namespace game {
namespace {

struct GearCase {
    std::string label;
    int gearBefore;
    float speed;  ///< with the minimum at 5
    float topSpeed;
    bool wheelie;  ///< the cap is 1.2 x topSpeed
    int gearAfter;
};

void PrintTo(const GearCase& c, std::ostream* os) {
    *os << c.label;
}

class GearboxTest : public testing::TestWithParam<GearCase> {
  protected:
    RiderScene scene;
    PlayerControls& rider = *scene.rider;
};

TEST_P(GearboxTest, ShiftsAtTheQuarterMarksOfTheSpeedCap) {
    const GearCase& c = GetParam();
    rider.minSpeed = 5.0f;
    rider.m_Topspeed = c.topSpeed;
    scene.RunFrames(1);
    if (c.wheelie) {
        rider.isRearUpActive = true;
        rider.rearUpCharge = 1.0f;
        rider.tempMaxSpeed = 1.2f * c.topSpeed;
    }
    rider.cur_GearNum = c.gearBefore;
    rider.TargetSpeed = c.speed;
    rider.speed = c.speed;
    scene.RunFrames(1);
    EXPECT_EQ(rider.cur_GearNum, c.gearAfter);
    EXPECT_EQ(rider.leftHandAnimator->GetBool("StartGearChange"), c.gearAfter != c.gearBefore);
}

// Quarter marks of a cap of 40 at 10, 20 and 30. Coasting takes about 0.003 off the
// speed in the frame.
INSTANTIATE_TEST_SUITE_P(
    QuarterMarks, GearboxTest,
    testing::Values(GearCase{"FirstStaysBelowAQuarter", 0, 9.9f, 40.0f, false, 0},
                    GearCase{"FirstUpAboveAQuarter", 0, 10.1f, 40.0f, false, 1},
                    GearCase{"SecondStaysAboveAQuarter", 1, 10.1f, 40.0f, false, 1},
                    GearCase{"SecondDownBelowAQuarter", 1, 9.9f, 40.0f, false, 0},
                    GearCase{"SecondUpAboveAHalf", 1, 20.1f, 40.0f, false, 2},
                    GearCase{"ThirdDownBelowAHalf", 2, 19.9f, 40.0f, false, 1},
                    GearCase{"ThirdUpAboveThreeQuarters", 2, 30.1f, 40.0f, false, 3},
                    GearCase{"TopDownBelowThreeQuarters", 3, 29.9f, 40.0f, false, 2},
                    GearCase{"TopIsTheLast", 3, 40.0f, 40.0f, false, 3},
                    GearCase{"OneGearPerFrame", 0, 25.0f, 40.0f, false, 1},
                    GearCase{"WheelieCapShiftsDown", 3, 33.0f, 40.0f, true, 2}),
    [](const testing::TestParamInfo<GearCase>& info) { return info.param.label; });

struct RevsCase {
    std::string label;
    int gear;
    float gearFactor;  ///< already settled for the speed
    float speed;       ///< with a cap of 40
    float revs;
};

void PrintTo(const RevsCase& c, std::ostream* os) {
    *os << c.label;
}

class RevsTest : public testing::TestWithParam<RevsCase> {
  protected:
    RiderScene scene;
    PlayerControls& rider = *scene.rider;
};

TEST_P(RevsTest, RiseThroughEachGearFromAFloorThatClimbsWithTheGear) {
    const RevsCase& c = GetParam();
    rider.minSpeed = 5.0f;
    rider.m_Topspeed = 40.0f;
    rider.m_RevRangeBoundary = 0.8f;
    scene.RunFrames(1);
    rider.cur_GearNum = c.gear;
    rider.m_GearFactor = c.gearFactor;
    rider.TargetSpeed = c.speed;
    rider.speed = c.speed;
    scene.RunFrames(1);
    EXPECT_NEAR(rider.Revs, c.revs, 1e-3f);
}

// Boundary 0.8: the floor of gear g is 0.8 x (1 - (1 - g/4)^2), the ceiling 0.8 + 0.2 x g/4.
INSTANTIATE_TEST_SUITE_P(Gears, RevsTest,
                         testing::Values(RevsCase{"MidSecondGear", 1, 0.5f, 15.0f, 0.6f},
                                         RevsCase{"BottomOfThirdGear", 2, 0.0f, 20.2f, 0.6f},
                                         RevsCase{"TopOfTopGear", 3, 1.0f, 40.0f, 0.95f}),
                         [](const testing::TestParamInfo<RevsCase>& info) {
                             return info.param.label;
                         });

}  // namespace
}  // namespace game
