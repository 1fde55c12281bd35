#include <gtest/gtest.h>

#include "TrafficScene.h"
#include "game/traffic/CarFrontCollTriger.h"

namespace game::test {
namespace {

class CarFrontCollTrigerTest : public TrafficTest {
  protected:
    CarFrontCollTrigerTest() { controls->SetGameState(GameState::Stopped); }

    /// A same-way car in lane 1 at z.
    CarsObstaclesMovement& CarAt(float z) { return MakeCar({kLanes[1], 0.0f, z}); }

    /// me's front trigger with other inside it.
    CarFrontCollTriger& Following(CarsObstaclesMovement& me, CarsObstaclesMovement& other) {
        CarFrontCollTriger& front = *me.carFrontCollTriger;
        front.OnTriggerEnter(ColliderOf(other.gameObject()));
        return front;
    }

    float DistanceTo(const CarFrontCollTriger& front, const CarsObstaclesMovement& car) const {
        const engine::Transform* shadow =
            car.transform().Find(CarFrontCollTriger::kShadowChildName);
        return glm::distance(front.transform().position(), shadow->position());
    }
};

TEST_F(CarFrontCollTrigerTest, FollowsTheNearestListedCar) {
    CarsObstaclesMovement& me = CarAt(0.0f);
    CarsObstaclesMovement& near = CarAt(-32.0f);
    CarsObstaclesMovement& far = CarAt(-52.0f);
    near.curSpeed = 15.0f;
    far.curSpeed = 18.0f;
    CarFrontCollTriger& front = *me.carFrontCollTriger;
    front.OnTriggerEnter(ColliderOf(far.gameObject()));
    front.OnTriggerEnter(ColliderOf(near.gameObject()));
    front.OnTriggerEnter(ColliderOf(near.gameObject()));
    EXPECT_EQ(front.triggeredCars.size(), 2u);

    front.Update();
    EXPECT_TRUE(me.needBrake);
    EXPECT_EQ(me.targetSpeed, 15.0f);
    EXPECT_FLOAT_EQ(me.nearestCarDistnce, DistanceTo(front, near));

    // Gone back to the pool without a trigger exit: dropped, and the brake is off this frame.
    near.gameObject().SetActive(false);
    front.Update();
    EXPECT_EQ(front.triggeredCars.size(), 1u);
    EXPECT_EQ(me.targetSpeed, me.maxSpeed);
    EXPECT_EQ(me.nearestCarDistnce, 200.0f);
    front.Update();
    EXPECT_EQ(me.targetSpeed, 18.0f);
    EXPECT_FLOAT_EQ(me.nearestCarDistnce, DistanceTo(front, far));

    front.OnTriggerExit(ColliderOf(far.gameObject()));
    front.Update();
    EXPECT_FALSE(me.needBrake);
    EXPECT_EQ(me.targetSpeed, me.maxSpeed);
    EXPECT_EQ(me.nearestCarDistnce, 200.0f);
}

// The nearest car's driver is looked up once and kept while the car keeps its components:
// its speed is still read each frame, and a driver destroyed is no longer asked.
TEST_F(CarFrontCollTrigerTest, ReadsTheSameNearestCarsDriverEveryFrame) {
    CarsObstaclesMovement& me = CarAt(0.0f);
    CarsObstaclesMovement& near = CarAt(-32.0f);
    CarFrontCollTriger& front = Following(me, near);
    near.curSpeed = 15.0f;
    front.Update();
    EXPECT_EQ(me.targetSpeed, 15.0f);
    near.curSpeed = 11.0f;
    front.Update();
    EXPECT_EQ(me.targetSpeed, 11.0f);

    engine::Destroy(&near);
    me.targetSpeed = 7.0f;
    front.Update();
    EXPECT_EQ(me.targetSpeed, 7.0f) << "a car without a driver leaves the target speed";
}

TEST_F(CarFrontCollTrigerTest, ACarOutOfReachChangesNothingButTheBrakeFlag) {
    CarsObstaclesMovement& me = CarAt(0.0f);
    CarsObstaclesMovement& far = CarAt(-250.0f);
    CarFrontCollTriger& front = Following(me, far);
    me.targetSpeed = 7.0f;
    me.nearestCarDistnce = 33.0f;
    front.Update();
    EXPECT_TRUE(me.needBrake);
    EXPECT_EQ(me.targetSpeed, 7.0f);
    EXPECT_EQ(me.nearestCarDistnce, 33.0f);
}

TEST_F(CarFrontCollTrigerTest, TheRiderInFrontIsADanger) {
    CarsObstaclesMovement& me = CarAt(0.0f);
    CarFrontCollTriger& front = *me.carFrontCollTriger;
    front.OnTriggerEnter(ColliderOf(*rider));
    EXPECT_TRUE(me.bikeCollisionDanger);
    EXPECT_TRUE(front.triggeredCars.empty());
    front.OnTriggerExit(ColliderOf(*rider));
    EXPECT_FALSE(me.bikeCollisionDanger);
}

}  // namespace
}  // namespace game::test
