#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "TrafficScene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/traffic/CarFrontCollTriger.h"
#include "game/traffic/EnvirCollTrigForTurns.h"

namespace game::test {
namespace {

using CarTest = TrafficTest;

TEST_F(CarTest, DrivesAlongItsOwnForwardWhileTheRiderPlays) {
    CarsObstaclesMovement& sameWay = MakeCar({kLanes[1], 0.0f, -100.0f});
    CarsObstaclesMovement& oncoming =
        MakeCar({kLanes[2], 0.0f, -100.0f}, glm::quat(1, 0, 0, 0), true);
    RunFrame();
    const float step = sameWay.curSpeed * engine::Time::deltaTime();
    const float zSame = sameWay.transform().position().z;
    const float zOncoming = oncoming.transform().position().z;
    RunFrame();
    EXPECT_NEAR(sameWay.transform().position().z, zSame - step, 1e-4f);
    EXPECT_NEAR(oncoming.transform().position().z, zOncoming + step, 1e-4f);
}

TEST_F(CarTest, OutsidePlayEveryCarStandsStillButKeepsItsSpeedControl) {
    for (GameState state : {GameState::Dead, GameState::Pause, GameState::Stopped}) {
        SCOPED_TRACE(static_cast<int>(state));
        CarsObstaclesMovement& car = MakeCar({kLanes[1], 0.0f, -100.0f});
        controls->SetGameState(state);
        car.curSpeed = 5.0f;
        car.bikeCollisionDanger = true;
        const glm::vec3 at = car.transform().position();
        car.nextTryToTurnTime = engine::Time::time();
        RunSeconds(1.0f);
        EXPECT_EQ(car.transform().position(), at);
        EXPECT_FALSE(car.allowTurn || car.turnLeft || car.turnRight);
        EXPECT_NE(car.curSpeed, 5.0f) << "eases towards the rider's pace";
        EXPECT_TRUE(car.frontLights_GO->activeSelf()) << "still flashing";
        controls->SetGameState(GameState::Playing);
        engine::Destroy(&car.gameObject());
    }
}

TEST_F(CarTest, HeadlightsFlashThreeTimesThenStayOn) {
    CarsObstaclesMovement& car = MakeCar({kLanes[1], 0.0f, -100.0f});
    car.bikeCollisionDanger = true;
    std::vector<bool> states;
    for (int frame = 0; frame < 180; ++frame) {
        RunFrame();
        const bool on = car.frontLights_GO->activeSelf();
        if (states.empty() || states.back() != on) states.push_back(on);
    }
    EXPECT_EQ(states, (std::vector<bool>{true, false, true, false, true}));
    EXPECT_EQ(car.blickCount, 3);

    car.bikeCollisionDanger = false;
    RunFrame();
    EXPECT_FALSE(car.frontLights_GO->activeSelf());
    EXPECT_EQ(car.blickCount, 0);
    EXPECT_EQ(car.lightsBlicknextIterTime, 0.0f);
}

TEST_F(CarTest, AReusedCarStartsLikeANewOne) {
    CarsObstaclesMovement& car = MakeCar({kLanes[1], 0.0f, -100.0f});
    const float templateSpeed = car.maxSpeedAtStart;
    car.maxSpeed = 50.0f;
    car.curSpeed = 3.0f;
    car.targetSpeed = 7.0f;
    car.allowTurn = car.turnLeft = car.bikeCollisionDanger = car.needBrake = true;
    car.blickCount = 2;
    car.numOfCollisions = 3;
    car.speedChangesNextIterTime = 99.0f;
    car.myCollider->SetEnabled(false);
    car.carSkin->SetActive(false);
    car.carSkin->transform().SetLocalRotation(engine::math::AngleAxis(10.0f, {0, 1, 0}));
    for (engine::GameObject* light : {car.frontLights_GO, car.lightsRear_GO, car.shaftsRear_GO,
                                      car.turningLight_L_GO, car.turningLight_R_GO})
        light->SetActive(true);
    car.carFrontCollTriger->triggeredCars.push_back(rider);
    car.envirCollTrigForTurns_L->triggeredCars.push_back(rider);
    car.envirCollTrigForTurns_R->triggeredCars.push_back(rider);

    car.gameObject().SetActive(false);

    EXPECT_FALSE(car.allowTurn || car.turnLeft || car.turnRight);
    EXPECT_FALSE(car.bikeCollisionDanger || car.needBrake);
    EXPECT_EQ(car.blickCount, 0);
    EXPECT_EQ(car.numOfCollisions, 0);
    EXPECT_EQ(car.maxSpeed, templateSpeed);
    EXPECT_EQ(car.curSpeed, car.curSpeedAtStart);
    EXPECT_EQ(car.targetSpeed, car.targetSpeedAtStart);
    EXPECT_EQ(car.speedChangesNextIterTime, 99.0f) << "the speed timer runs on";
    EXPECT_TRUE(car.myCollider->enabled());
    EXPECT_TRUE(car.carSkin->activeSelf());
    EXPECT_EQ(car.carSkin->transform().localRotation(), glm::quat(1, 0, 0, 0));
    for (engine::GameObject* light : {car.frontLights_GO, car.lightsRear_GO, car.shaftsRear_GO,
                                      car.turningLight_L_GO, car.turningLight_R_GO})
        EXPECT_FALSE(light->activeSelf()) << light->name;
    EXPECT_TRUE(car.carFrontCollTriger->triggeredCars.empty());
    EXPECT_TRUE(car.envirCollTrigForTurns_L->triggeredCars.empty());
    EXPECT_TRUE(car.envirCollTrigForTurns_R->triggeredCars.empty());

    // Placed again, in another lane: a fresh lane-change wait, and the lane read 2 s later.
    car.transform().SetPosition({kLanes[3], 0.0f, -100.0f});
    car.numOfCollisions = 2;
    car.gameObject().SetActive(true);
    const float now = engine::Time::time();
    EXPECT_GE(car.nextTryToTurnTime, now + 10.0f);
    EXPECT_LE(car.nextTryToTurnTime, now + 20.0f);
    EXPECT_EQ(car.numOfCollisions, 0);
    RunSeconds(1.9f);
    EXPECT_NE(car.curTrafficLane, 3);
    RunSeconds(0.2f);
    EXPECT_EQ(car.curTrafficLane, 3);
}

TEST_F(CarTest, FirstPlacementFindsTheRiderAndReadsTheLaneAfterTwoSeconds) {
    SetMode("TwoWayMode");
    CarsObstaclesMovement& car = MakeCar({kLanes[2], 0.0f, -100.0f});
    EXPECT_EQ(car.player, rider);
    EXPECT_EQ(car.playerControls, controls);
    EXPECT_EQ(car.bikeSkin_T, rider->transform().Find("BikeAndCamera/BikeSkin"));
    EXPECT_EQ(car.typeOfGameMode, 1);
    const float now = engine::Time::time();
    EXPECT_GE(car.nextTryToTurnTime, now - engine::Time::deltaTime() + 2.0f);
    EXPECT_LE(car.nextTryToTurnTime, now + 15.0f);
    EXPECT_EQ(car.curTrafficLane, 0);
    RunSeconds(2.1f);
    EXPECT_EQ(car.curTrafficLane, 2);
}

TEST_F(CarTest, CountsTheRidersSlowBumpsButNotFastOnesOtherCarsOrAsThePoliceCar) {
    struct Case {
        const char* label;
        float riderSpeed;  ///< as a multiple of the rider's minimum speed
        bool fromRider;
        const char* carName;
        int counted;
    };
    const Case cases[] = {
        {"slow bump", 2.0f, true, "Car", 1},
        {"exactly three times", 3.0f, true, "Car", 1},
        {"just above: a crash", std::nextafter(3.0f, 4.0f), true, "Car", 0},
        {"another car", 1.0f, false, "Car", 0},
        {"the police car", 1.0f, true, "Car_Police", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        CarsObstaclesMovement& car = MakeCar({kLanes[1], 0.0f, -100.0f});
        car.gameObject().name = c.carName;
        controls->minSpeed = 10.0f;
        controls->speed = c.riderSpeed * controls->minSpeed;
        CarsObstaclesMovement& other = MakeCar({kLanes[0], 0.0f, -100.0f});
        engine::GameObject& toucher = c.fromRider ? *rider : other.gameObject();
        engine::Collision contact;
        contact.gameObject = &toucher;
        contact.collider = &ColliderOf(toucher);

        car.OnCollisionEnter(contact);
        EXPECT_EQ(car.numOfCollisions, c.counted);
    }
}

}  // namespace
}  // namespace game::test
