// The police car's driving: its top speed tied to the rider's in a pursuit, the chase's moves
// and their limits, what stops it, its speed behind a car, its lane changes by the one-way
// rules, its triggers, and what it keeps and loses when it is switched off.
#include <limits>

#include <gtest/gtest.h>

#include "TrafficScene.h"
#include "game/content/modes/PoliceCar.h"
#include "game/traffic/CarFrontCollTriger.h"
#include "game/traffic/CarFrontCollTrigerPolice.h"
#include "game/traffic/CarsObstaclesMovementPolice.h"
#include "game/traffic/EnvirCollTrigForTurnsPolice.h"
#include "game/traffic/WheelRotationPolice.h"

namespace game::test {
namespace {

constexpr float kStep = 0.02f;  ///< one physics step a frame

class PoliceCarTest : public TrafficTest {
  protected:
    /// The police car started by one frame with the rider stopped, then put at position
    /// with its chase's x there too.
    CarsObstaclesMovementPolice& MakePoliceCar(glm::vec3 position) {
        engine::GameObject* object =
            engine::Instantiate(content::PoliceTrafficCarTemplate(kLanes), position, RiderFacing());
        const GameState state = controls->CurrentGameState;
        controls->SetGameState(GameState::Stopped);
        RunFrame();
        controls->SetGameState(state);
        object->transform().SetPosition(position);
        auto& car = *object->GetComponent<CarsObstaclesMovementPolice>();
        car.curXpos = position.x;
        return car;
    }

    /// The rider at 30 with a top speed of 40, chased since now.
    void StartPursuit() {
        controls->m_Topspeed = 40.0f;
        controls->speed = 30.0f;
        controls->curSpeedMetric = 40.0f;
        controls->pursuitActive = true;
        controls->pursuitStartTime = engine::Time::time();
    }

    void RunSteps(int steps) { engine.RunFrames(steps, kStep); }
};

TEST_F(PoliceCarTest, BehindTheRiderItClosesAtTwiceTheTopSpeedAndTailsWithinSeventeen) {
    struct Case {
        float behind;  ///< from the car's body to the bike, the car behind the rider
        float riderSpeed;
        float tailingSpeed;  ///< < 0: not tailing, maxSpeed twice the top speed
    };
    for (const Case& c : {Case{17.0f, 30.0f, -1.0f}, Case{16.9f, 30.0f, 1.025f * 30.0f},
                          Case{16.9f, 55.0f, 1.025f * 40.0f}, Case{120.0f, 30.0f, -1.0f}}) {
        SCOPED_TRACE(testing::Message() << c.behind << " behind at " << c.riderSpeed);
        CarsObstaclesMovementPolice& car = MakePoliceCar({0.0f, 0.0f, c.behind});
        StartPursuit();
        controls->speed = c.riderSpeed;
        car.curSpeed = 50.0f;
        RunFrame();
        if (c.tailingSpeed < 0.0f) {
            EXPECT_FLOAT_EQ(car.maxSpeed, 80.0f);
            EXPECT_NE(car.curSpeed, car.maxSpeed);
        } else {
            EXPECT_FLOAT_EQ(car.maxSpeed, c.tailingSpeed);
            EXPECT_FLOAT_EQ(car.curSpeed, c.tailingSpeed);
        }
        car.gameObject().SetActive(false);
    }
}

TEST_F(PoliceCarTest, AheadOfTheRiderTheFirstThirtySecondsLeaveTheTopSpeedAlone) {
    CarsObstaclesMovementPolice& car = MakePoliceCar({0.0f, 0.0f, -40.0f});
    StartPursuit();
    car.maxSpeed = 77.0f;
    RunFrame();
    EXPECT_FLOAT_EQ(car.maxSpeed, 77.0f);
}

TEST_F(PoliceCarTest, ThirtySecondsIntoThePursuitTheTopSpeedDropsWhereverTheCarIs) {
    for (float z : {16.0f, 200.0f, -40.0f}) {
        SCOPED_TRACE(z);
        CarsObstaclesMovementPolice& car = MakePoliceCar({0.0f, 0.0f, z});
        StartPursuit();
        controls->pursuitStartTime = engine::Time::time() - 30.0f;
        RunFrame();
        EXPECT_FLOAT_EQ(car.maxSpeed, 0.9f * 40.0f);
        car.gameObject().SetActive(false);
    }
}

TEST_F(PoliceCarTest, TheTopSpeedFollowsTheRiderInEveryFrameOfAPursuit) {
    // However recently the cruising speed drifted, the pursuit's rule holds from its start.
    CarsObstaclesMovementPolice& car = MakePoliceCar({0.0f, 0.0f, 100.0f});
    car.speedChangesNextIterTime = engine::Time::time() + 15.0f;
    StartPursuit();
    car.maxSpeed = 30.0f;
    RunFrame();
    EXPECT_FLOAT_EQ(car.maxSpeed, 80.0f);
}

TEST_F(PoliceCarTest, EightAheadOfTheRiderCountsAsAheadAndHoldsTheCarBack) {
    for (float ahead : {8.0f, 7.9f}) {
        SCOPED_TRACE(ahead);
        // Beside the rider's line (the rider at x 0), where only being ahead moves it.
        CarsObstaclesMovementPolice& car = MakePoliceCar({-2.0f, 0.0f, -ahead});
        StartPursuit();
        RunSteps(1);
        const bool isAhead = ahead >= 8.0f;
        EXPECT_EQ(car.needBrakeOnPursuit, isAhead);
        EXPECT_EQ(car.curXpos > -2.0f, isAhead);
        car.gameObject().SetActive(false);
    }
}

TEST_F(PoliceCarTest, TheChaseKeepsTheCarBetweenMinusElevenAndEleven) {
    for (float riderX : {30.0f, -30.0f}) {
        SCOPED_TRACE(riderX);
        CarsObstaclesMovementPolice& car = MakePoliceCar({0.0f, 0.0f, 60.0f});
        rider->transform().SetPosition({riderX, 0.0f, 0.0f});
        StartPursuit();
        RunSteps(150);
        const float limit = riderX > 0.0f ? 11.0f : -11.0f;
        EXPECT_FLOAT_EQ(car.curXpos, limit);
        EXPECT_FLOAT_EQ(car.transform().localPosition().x, limit);
        car.gameObject().SetActive(false);
        rider->transform().SetPosition(glm::vec3(0.0f));
    }
}

TEST_F(PoliceCarTest, BehindTheRiderItSettlesBesideTheRidersLine) {
    // From far on either side it comes to rest between 4 below the rider's x and level.
    for (float fromX : {-11.0f, 11.0f}) {
        SCOPED_TRACE(fromX);
        CarsObstaclesMovementPolice& car = MakePoliceCar({fromX, 0.0f, 200.0f});
        StartPursuit();
        RunSteps(100);
        EXPECT_GE(car.curXpos, -4.0f - 0.2f);
        EXPECT_LE(car.curXpos, 0.0f);
        car.gameObject().SetActive(false);
    }
}

TEST_F(PoliceCarTest, BehindACarItOvertakesThroughTheFreeSide) {
    struct Case {
        float x;
        bool leftBusy;
        bool overtakesLeft;  ///< towards higher x; otherwise towards lower x
    };
    for (const Case& c : {Case{kLanes[1], false, true}, Case{kLanes[1], true, false},
                          Case{kLanes[3], false, false}}) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << (c.leftBusy ? ", left busy" : ""));
        CarsObstaclesMovementPolice& car = MakePoliceCar({c.x, 0.0f, 60.0f});
        rider->transform().SetPosition({c.x, 0.0f, 0.0f});
        engine::GameObject* blocker = engine::GameObject::Create("Car_Sedan");
        blocker->tag = "Car";
        if (c.leftBusy) car.envirCollTrigForTurns_L->triggeredCars.push_back(blocker);
        StartPursuit();
        car.needBrake = true;
        RunSteps(1);
        EXPECT_TRUE(car.startOvertaking);
        EXPECT_EQ(car.startOvertakingLeft, c.overtakesLeft);
        EXPECT_EQ(car.startOvertakingRight, !c.overtakesLeft);
        EXPECT_EQ(car.curXpos > c.x, c.overtakesLeft);
        car.gameObject().SetActive(false);
        rider->transform().SetPosition(glm::vec3(0.0f));
    }
}

TEST_F(PoliceCarTest, OnlyACrashStopsIt) {
    struct Case {
        GameState state;
        bool moves;
    };
    for (const Case& c : {Case{GameState::Playing, true}, Case{GameState::Stopped, true},
                          Case{GameState::Pause, true}, Case{GameState::Dead, false}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        CarsObstaclesMovementPolice& car = MakePoliceCar({kLanes[1], 0.0f, -100.0f});
        controls->SetGameState(c.state);
        const float before = car.transform().position().z;
        RunFrame();
        EXPECT_EQ(car.transform().position().z != before, c.moves);
        car.gameObject().SetActive(false);
        controls->SetGameState(GameState::Playing);
    }
}

TEST_F(PoliceCarTest, BehindACarItBrakesSmoothlyAndAheadOfTheRiderKeepsItsPace) {
    CarsObstaclesMovementPolice& car = MakePoliceCar({kLanes[1], 0.0f, -100.0f});
    const float dt = engine::Time::deltaTime();
    controls->speed = 90.0f;
    struct Case {
        float distance;
        bool aheadOfRider;  ///< needBrakeOnPursuit
        float headsFor;
        float smoothing;  ///< of dt
    };
    for (const Case& c :
         {Case{17.0f, false, 0.0f, 2.0f}, Case{20.0f, true, 0.9f * 10.0f, 4.0f},
          Case{20.5f, true, 90.0f, 4.0f}, Case{25.0f, false, 0.9f * 10.0f, 4.0f},
          Case{50.0f, false, 0.8f * 40.0f, 4.0f}, Case{50.5f, false, 40.0f, 4.0f}}) {
        SCOPED_TRACE(testing::Message() << c.distance << (c.aheadOfRider ? " ahead" : ""));
        car.needBrake = true;
        car.needBrakeOnPursuit = c.aheadOfRider;
        car.bikeCollisionDanger = false;
        car.maxSpeed = 40.0f;
        car.targetSpeed = 10.0f;
        car.curSpeed = 30.0f;
        car.curVel = 0.0f;
        car.nearestCarDistnce = c.distance;
        car.BrakeSystem();
        float rate = 0.0f;
        EXPECT_FLOAT_EQ(car.curSpeed,
                        engine::math::SmoothDamp(30.0f, c.headsFor, rate, c.smoothing * dt,
                                                 std::numeric_limits<float>::infinity(), dt));
        EXPECT_GT(car.curSpeed, 0.0f);  // never the ordinary car's dead stop
    }
}

TEST_F(PoliceCarTest, InAPursuitTheRiderInFrontDoesNotSlowIt) {
    CarsObstaclesMovementPolice& car = MakePoliceCar({kLanes[1], 0.0f, -100.0f});
    const float dt = engine::Time::deltaTime();
    controls->speed = 10.0f;
    for (bool pursuit : {false, true}) {
        SCOPED_TRACE(pursuit);
        controls->pursuitActive = pursuit;
        car.bikeCollisionDanger = true;
        car.needBrake = false;
        car.maxSpeed = 60.0f;
        car.curSpeed = 50.0f;
        car.BrakeSystem();
        const float towards = pursuit ? 60.0f : 9.0f;
        EXPECT_FLOAT_EQ(car.curSpeed, engine::math::Lerp(50.0f, towards, dt * 0.5f));
    }
}

TEST_F(PoliceCarTest, ItChangesLanesByTheOneWayRulesInEveryMode) {
    // A two-way car in lane 3 never moves; the police car moves right from there.
    SetMode("TwoWayMode");
    CarsObstaclesMovementPolice& car = MakePoliceCar({kLanes[3], 0.0f, -100.0f});
    car.nextTryToTurnTime = engine::Time::time();
    RunFrame();
    EXPECT_TRUE(car.allowTurn);
    EXPECT_TRUE(car.turnRight);
    EXPECT_FLOAT_EQ(car.targetXpos, kLanes[2]);
}

TEST_F(PoliceCarTest, TheRiderBesideItNeverBlocksItsLaneChange) {
    CarsObstaclesMovementPolice& car = MakePoliceCar({kLanes[0], 0.0f, -100.0f});
    car.envirCollTrigForTurns_L->OnTriggerEnter(ColliderOf(*rider));
    EXPECT_FALSE(car.envirCollTrigForTurns_L->CheckObstclesForTurn());
    car.nextTryToTurnTime = engine::Time::time();
    RunFrame();
    EXPECT_TRUE(car.allowTurn);
    EXPECT_TRUE(car.turnLeft);
}

TEST_F(PoliceCarTest, ItsTriggersDropCarsThatLeftTheRoadWithinAStep) {
    CarsObstaclesMovementPolice& car = MakePoliceCar({kLanes[1], 0.0f, -100.0f});
    CarsObstaclesMovement& near = MakeCar({kLanes[1], 0.0f, -130.0f});
    CarsObstaclesMovement& far = MakeCar({kLanes[1], 0.0f, -200.0f});
    near.curSpeed = 33.0f;
    for (CarsObstaclesMovement* other : {&near, &far}) {
        car.carFrontCollTriger->OnTriggerEnter(ColliderOf(other->gameObject()));
        car.envirCollTrigForTurns_R->OnTriggerEnter(ColliderOf(other->gameObject()));
    }
    far.gameObject().SetActive(false);
    RunSteps(1);
    const std::vector<engine::GameObject*> nearOnly{&near.gameObject()};
    EXPECT_EQ(car.carFrontCollTriger->triggeredCars, nearOnly);
    EXPECT_EQ(car.envirCollTrigForTurns_R->triggeredCars, nearOnly);
    EXPECT_NEAR(car.targetSpeed, 33.0f, 0.1f);
}

TEST_F(PoliceCarTest, ACarBehindThePoliceCarFollowsItsSpeed) {
    CarsObstaclesMovementPolice& police = MakePoliceCar({kLanes[1], 0.0f, -130.0f});
    CarsObstaclesMovement& car = MakeCar({kLanes[1], 0.0f, -100.0f});
    car.carFrontCollTriger->OnTriggerEnter(ColliderOf(police.gameObject()));
    police.curSpeed = 21.5f;
    car.carFrontCollTriger->Update();
    EXPECT_FLOAT_EQ(car.targetSpeed, 21.5f);
}

TEST_F(PoliceCarTest, SwitchedOffItForgetsItsLightsButKeepsTheChase) {
    CarsObstaclesMovementPolice& car = MakePoliceCar({kLanes[1], 0.0f, -100.0f});
    car.needBrakeOnPursuit = car.startOvertaking = car.startOvertakingLeft = true;
    car.pursuiteDistance = 120.0f;
    car.bikeCollisionDanger = car.allowTurn = true;
    car.frontLights_GO->SetActive(true);
    car.tempT->SetLocalPosition({6.0f, 0.0f, 200.0f});
    car.maxSpeed = 80.0f;
    car.gameObject().SetActive(false);
    EXPECT_TRUE(car.needBrakeOnPursuit);
    EXPECT_TRUE(car.startOvertaking && car.startOvertakingLeft);
    EXPECT_FLOAT_EQ(car.pursuiteDistance, 120.0f);
    EXPECT_FALSE(car.bikeCollisionDanger || car.allowTurn);
    EXPECT_FALSE(car.frontLights_GO->activeSelf());
    EXPECT_FLOAT_EQ(car.maxSpeed, car.maxSpeedAtStart);
    // The next time it drives, its body looks straight ahead, not at the last chase's line.
    EXPECT_EQ(car.tempT->localPosition(), glm::vec3(0.0f, 0.0f, 200.0f));
}

TEST_F(PoliceCarTest, ItsWheelsSpinWithItsSpeedExceptAtTheLowestQuality) {
    for (int quality : {1, 0}) {
        SCOPED_TRACE(quality);
        keys::GraphicsSettings.Set(quality);
        CarsObstaclesMovementPolice& car = MakePoliceCar({kLanes[1], 0.0f, -100.0f});
        auto& wheels = *car.GetComponent<WheelRotationPolice>();
        car.curSpeed = 20.0f;
        const glm::quat before = wheels.rearLeftWheel->localRotation();
        RunSteps(1);
        const float turned = engine::math::Angle(before, wheels.rearLeftWheel->localRotation());
        EXPECT_NEAR(turned, quality == 0 ? 0.0f : car.curSpeed * 60.0f * kStep, 0.5f);
        car.gameObject().SetActive(false);
    }
}

}  // namespace
}  // namespace game::test
