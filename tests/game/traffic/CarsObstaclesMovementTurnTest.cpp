#include <set>

#include <gtest/gtest.h>

#include "TrafficScene.h"
#include "engine/core/Random.h"
#include "game/traffic/EnvirCollTrigForTurns.h"

namespace game::test {
namespace {

class CarTurnTest : public TrafficTest {
  protected:
    /// A car standing in lane, ready to try a lane change in the next frame.
    CarsObstaclesMovement& CarInLane(int lane, int modeIndex, bool oppositeDirCar) {
        const bool oncoming = modeIndex == 1 && lane >= 2;
        CarsObstaclesMovement& car =
            MakeCar({kLanes[static_cast<size_t>(lane)], 0.0f, -100.0f},
                    oncoming ? glm::quat(1, 0, 0, 0) : RiderFacing(), oppositeDirCar);
        car.typeOfGameMode = modeIndex;
        car.nextTryToTurnDelay = 10.0f;
        return car;
    }

    /// Something beside the car on that side, or nothing.
    void Occupy(EnvirCollTrigForTurns& side, bool occupied) {
        side.triggeredCars.clear();
        if (occupied) side.triggeredCars.push_back(rider);
    }

    /// Lets the car try now and returns the time of the try.
    float TryNow(CarsObstaclesMovement& car) {
        car.nextTryToTurnTime = engine::Time::time();
        RunFrame();
        return engine::Time::time();
    }
};

TEST_F(CarTurnTest, EachLaneMovesToItsNeighbourThroughItsSideTrigger) {
    struct Row {
        int modeIndex;
        bool oppositeDirCar;
        int lane;
        bool left;
        bool throughLeftTrigger;
        float delay;
    };
    for (const Row& r :
         {Row{1, true, 2, true, false, 5.0f}, Row{1, true, 3, false, true, 5.0f},
          Row{1, false, 0, true, true, 10.0f}, Row{1, false, 1, false, false, 10.0f},
          Row{0, false, 0, true, true, 10.0f}, Row{0, true, 3, false, false, 10.0f},
          Row{2, false, 3, false, false, 10.0f}, Row{3, true, 0, true, true, 10.0f}}) {
        SCOPED_TRACE(testing::Message() << "mode " << r.modeIndex << " lane " << r.lane
                                        << (r.oppositeDirCar ? " oncoming car" : ""));
        CarsObstaclesMovement& car = CarInLane(r.lane, r.modeIndex, r.oppositeDirCar);
        EnvirCollTrigForTurns& through =
            r.throughLeftTrigger ? *car.envirCollTrigForTurns_L : *car.envirCollTrigForTurns_R;
        EnvirCollTrigForTurns& other =
            r.throughLeftTrigger ? *car.envirCollTrigForTurns_R : *car.envirCollTrigForTurns_L;

        // Blocked: no move, but the next attempt is put off all the same.
        Occupy(through, true);
        Occupy(other, false);
        float tried = TryNow(car);
        EXPECT_FALSE(car.allowTurn);
        EXPECT_EQ(car.turnLeft, r.left);
        EXPECT_EQ(car.turnRight, !r.left);
        EXPECT_FLOAT_EQ(car.nextTryToTurnTime, tried + r.delay);

        // Clear on that side (whatever is on the other side): the move starts.
        Occupy(through, false);
        Occupy(other, true);
        tried = TryNow(car);
        const int target = r.lane + (r.left ? 1 : -1);
        EXPECT_TRUE(car.allowTurn);
        EXPECT_EQ(car.curTrafficLane, target);
        EXPECT_FLOAT_EQ(car.curXpos, kLanes[static_cast<size_t>(r.lane)]);
        EXPECT_FLOAT_EQ(car.targetXpos, kLanes[static_cast<size_t>(target)]);
        EXPECT_FLOAT_EQ(car.nextTryToTurnTime, tried + r.delay);
        engine::Destroy(&car.gameObject());
    }
}

TEST_F(CarTurnTest, MiddleLanesOutsideTwoWayPickASideAtRandom) {
    engine::Random::Seed(11);
    std::set<int> targets;
    for (int attempt = 0; attempt < 12; ++attempt) {
        const int lane = 1 + attempt % 2;
        CarsObstaclesMovement& car = CarInLane(lane, 0, false);
        const float tried = TryNow(car);
        ASSERT_TRUE(car.allowTurn);
        EXPECT_EQ(car.curTrafficLane, lane + (car.turnLeft ? 1 : -1));
        EXPECT_NE(car.turnLeft, car.turnRight);
        EXPECT_FLOAT_EQ(car.nextTryToTurnTime, tried + 10.0f);
        targets.insert(car.curTrafficLane);
        engine::Destroy(&car.gameObject());
    }
    EXPECT_EQ(targets, (std::set<int>{0, 1, 2, 3}));
}

TEST_F(CarTurnTest, CarsOutsideTheirLanesKeepTrying) {
    struct Case {
        int modeIndex;
        bool oppositeDirCar;
        float x;
    };
    for (const Case& c :
         {Case{1, false, kLanes[2]}, Case{1, false, kLanes[3]}, Case{1, true, kLanes[0]},
          Case{1, true, kLanes[1]}, Case{0, false, 0.5f}, Case{0, false, -1.3f}}) {
        SCOPED_TRACE(testing::Message() << "mode " << c.modeIndex << " x " << c.x);
        CarsObstaclesMovement& car = MakeCar({c.x, 0.0f, -100.0f}, RiderFacing(), c.oppositeDirCar);
        car.typeOfGameMode = c.modeIndex;
        const float due = engine::Time::time();
        car.nextTryToTurnTime = due;
        RunFrames(3);
        EXPECT_FALSE(car.allowTurn);
        EXPECT_FALSE(car.turnLeft || car.turnRight);
        EXPECT_EQ(car.nextTryToTurnTime, due);
        engine::Destroy(&car.gameObject());
    }
}

TEST_F(CarTurnTest, LaneChangeEndsInTheTargetLaneBlinkingOnItsSide) {
    for (bool oppositeDirCar : {false, true}) {
        SCOPED_TRACE(oppositeDirCar ? "oncoming car" : "same-way car");
        CarsObstaclesMovement& car = CarInLane(0, 0, oppositeDirCar);
        engine::GameObject* blinking =
            oppositeDirCar ? car.turningLight_R_GO : car.turningLight_L_GO;
        engine::GameObject* dark = oppositeDirCar ? car.turningLight_L_GO : car.turningLight_R_GO;
        TryNow(car);
        ASSERT_TRUE(car.allowTurn);

        int blinks = 0;
        bool wasOn = false;
        for (int frame = 0; frame < 600 && car.allowTurn; ++frame) {
            if (frame == 60) {
                // The road world carries everything back towards the origin mid-change.
                car.transform().SetPosition(car.transform().position() +
                                            glm::vec3(0.0f, 0.0f, 9000.0f));
            }
            RunFrame();
            // Sideways only between the two lanes (the last step may pass the line by a hair).
            EXPECT_GE(car.transform().localPosition().x, kLanes[0]);
            EXPECT_LE(car.transform().localPosition().x, kLanes[1] + 0.1f);
            blinks += blinking->activeSelf() && !wasOn ? 1 : 0;
            wasOn = blinking->activeSelf();
            EXPECT_FALSE(dark->activeSelf());
        }
        EXPECT_FALSE(car.allowTurn);
        EXPECT_EQ(car.transform().localPosition().x, kLanes[1]);
        EXPECT_EQ(car.tempT->localPosition(), glm::vec3(0.0f, 0.0f, 200.0f));
        EXPECT_GE(blinks, 2);
        RunFrames(2);
        EXPECT_FALSE(car.turnLeft || car.turnRight);
        EXPECT_FALSE(blinking->activeSelf());
        engine::Destroy(&car.gameObject());
    }
}

}  // namespace
}  // namespace game::test
