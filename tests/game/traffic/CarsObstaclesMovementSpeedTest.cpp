#include <limits>

#include <gtest/gtest.h>

#include "TrafficScene.h"

namespace game::test {
namespace {

class CarSpeedTest : public TrafficTest {
  protected:
    static float Smoothed(float from, float to, float dt) {
        float rate = 0.0f;
        return engine::math::SmoothDamp(from, to, rate, 5.0f * dt,
                                        std::numeric_limits<float>::infinity(), dt);
    }
};

TEST_F(CarSpeedTest, BehindACarTheDistanceChoosesTheSpeed) {
    CarsObstaclesMovement& car = MakeCar({kLanes[1], 0.0f, -100.0f});
    const float dt = engine::Time::deltaTime();
    struct Case {
        float distance;
        float targetSpeed;  ///< of the car ahead
        float headsFor;     ///< < 0: stops at once
    };
    for (const Case& c :
         {Case{16.5f, 10.0f, -1.0f}, Case{17.0f, 10.0f, -1.0f}, Case{17.5f, 10.0f, 10.0f},
          Case{25.0f, 10.0f, 10.0f}, Case{20.0f, 55.0f, 40.0f}, Case{25.5f, 10.0f, 32.0f},
          Case{50.0f, 10.0f, 32.0f}, Case{50.5f, 10.0f, 40.0f}}) {
        SCOPED_TRACE(testing::Message()
                     << "distance " << c.distance << " ahead at " << c.targetSpeed);
        car.needBrake = true;
        car.bikeCollisionDanger = false;
        car.maxSpeed = 40.0f;
        car.targetSpeed = c.targetSpeed;
        car.curSpeed = 30.0f;
        car.curVel = 0.0f;
        car.nearestCarDistnce = c.distance;
        car.BrakeSystem();
        EXPECT_FLOAT_EQ(car.curSpeed, c.headsFor < 0.0f ? 0.0f : Smoothed(30.0f, c.headsFor, dt));
        EXPECT_TRUE(car.lightsRear_GO->activeSelf());
        EXPECT_TRUE(car.shaftsRear_GO->activeSelf());
    }
}

TEST_F(CarSpeedTest, TheRiderInFrontSetsThePace) {
    CarsObstaclesMovement& car = MakeCar({kLanes[1], 0.0f, -100.0f});
    const float dt = engine::Time::deltaTime();
    controls->speed = 20.0f;
    car.bikeCollisionDanger = true;
    car.needBrake = true;
    car.nearestCarDistnce = 10.0f;  // the rider wins over a car ahead
    car.curSpeed = 30.0f;
    car.BrakeSystem();
    EXPECT_FLOAT_EQ(car.curSpeed, engine::math::Lerp(30.0f, 18.0f, dt * 0.5f));
    EXPECT_TRUE(car.lightsRear_GO->activeSelf());
}

TEST_F(CarSpeedTest, CarsAheadOfACrawlingRiderWaitForIt) {
    const float x = kLanes[1];
    CarsObstaclesMovement& sameWay = MakeCar({x, 0.0f, 0.0f});
    CarsObstaclesMovement& oncoming = MakeCar({x, 0.0f, 0.0f}, glm::quat(1, 0, 0, 0), true);
    const float dt = engine::Time::deltaTime();
    struct Case {
        float riderBehind;  ///< distance from the car's body to the bike
        float speedMetric;
        bool oppositeDirCar;
        float share;  ///< of maxSpeed the car heads for
    };
    for (const Case& c : {Case{250.0f, 30.0f, false, 1.0f}, Case{250.5f, 30.0f, false, 0.8f},
                          Case{350.0f, 30.0f, false, 0.8f}, Case{350.5f, 30.0f, false, 0.6f},
                          Case{500.0f, 30.0f, false, 0.6f}, Case{500.5f, 30.0f, false, 1.0f},
                          Case{400.0f, 40.0f, false, 1.0f}, Case{400.0f, 30.0f, true, 1.0f}}) {
        SCOPED_TRACE(testing::Message() << c.riderBehind << " behind at " << c.speedMetric
                                        << (c.oppositeDirCar ? " oncoming" : ""));
        CarsObstaclesMovement& car = c.oppositeDirCar ? oncoming : sameWay;
        rider->transform().SetPosition({x, 0.0f, c.riderBehind});
        controls->curSpeedMetric = c.speedMetric;
        car.needBrake = false;
        car.bikeCollisionDanger = false;
        car.maxSpeed = 40.0f;
        car.curSpeed = 30.0f;
        car.BrakeSystem();
        EXPECT_FLOAT_EQ(car.curSpeed, engine::math::Lerp(30.0f, c.share * 40.0f, dt * 0.5f));
        EXPECT_FALSE(car.lightsRear_GO->activeSelf());
    }
}

TEST_F(CarSpeedTest, RandomCruisingSpeedStaysBetween25And60) {
    CarsObstaclesMovement& car = MakeCar({kLanes[1], 0.0f, -100.0f});
    struct Case {
        float before;
        float low;
        float high;
    };
    for (const Case& c :
         {Case{100.0f, 60.0f, 60.0f}, Case{20.0f, 25.0f, 25.0f}, Case{40.0f, 32.0f, 48.0f}}) {
        SCOPED_TRACE(c.before);
        car.maxSpeed = c.before;
        car.speedChangesNextIterTime = engine::Time::fixedTime();
        RunFrames(2);
        EXPECT_GE(car.maxSpeed, c.low);
        EXPECT_LE(car.maxSpeed, c.high);
        EXPECT_NEAR(car.speedChangesNextIterTime, engine::Time::fixedTime() + 15.0f, 0.05f);
    }
}

TEST_F(CarSpeedTest, CruisingSpeedHoldsUntilTheNextChange) {
    CarsObstaclesMovement& car = MakeCar({kLanes[1], 0.0f, -100.0f});
    car.maxSpeed = 20.0f;
    car.speedChangesNextIterTime = engine::Time::fixedTime() + 1.0f;
    RunSeconds(0.9f);
    EXPECT_EQ(car.maxSpeed, 20.0f);
    RunSeconds(0.2f);
    EXPECT_EQ(car.maxSpeed, 25.0f);
}

}  // namespace
}  // namespace game::test
