// The traffic with the real physics world: the zones on a moving rider see the cars by
// their colliders, as in a ride.

#include <gtest/gtest.h>

#include "TrafficScene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/content/cars/TrafficRig.h"
#include "game/traffic/CarObstaclesDeactivator.h"

namespace game::test {
namespace {

class TrafficPhysicsTest : public TrafficTest {
  protected:
    TrafficPhysicsTest() {
        engine.SetPhysics(std::make_unique<engine::PhysicsWorld>());
        auto* body = rider->AddComponent<engine::Rigidbody>();
        body->SetKinematic(true);
        body->SetUseGravity(false);
        SetMode("OneWayMode");
        pool = BuildCarPool(kLanes, engine::Prefab{})->GetComponent<CarPoolManager>();
        zones = AttachTrafficZones(*rider, kLanes);
        controls->minSpeed = 10.0f;
    }

    static engine::Bounds BoundsOf(const engine::Component& zone) {
        return zone.GetComponent<engine::BoxCollider>()->bounds();
    }

    CarPoolManager* pool = nullptr;
    TrafficZones zones;
};

TEST_F(TrafficPhysicsTest, ACarBlocksTheZoneUntilItHasLeftAndGoesAtTheFrontZone) {
    controls->speed = 30.0f;  // the rider stands; the cars drive off ahead
    RunFrame();
    ASSERT_EQ(pool->ActiveCarCount(), 1);
    engine::GameObject* first = nullptr;
    for (engine::GameObject* car : pool->carList) first = car->activeSelf() ? car : first;
    RunFrame();
    EXPECT_EQ(zones.spawner->carsInsideList, (std::vector<engine::GameObject*>{first}));

    int frames = 0;
    for (; frames < 600; ++frames) {
        RunFrame();
        if (zones.spawner->carsInsideList.empty()) break;
        EXPECT_EQ(pool->ActiveCarCount(), 1);
    }
    EXPECT_GT(frames, 60) << "it takes the car seconds to leave the 180 long zone";
    EXPECT_EQ(pool->ActiveCarCount(), 2) << "the next car follows in the same frame";

    const float frontZoneNear = BoundsOf(*zones.front).max.z;
    for (frames = 0; frames < 600 && first->activeSelf(); ++frames) RunFrame();
    EXPECT_FALSE(first->activeSelf()) << "switched off by the front zone";
    EXPECT_LT(first->transform().position().z, frontZoneNear + 5.6f);
}

TEST_F(TrafficPhysicsTest, CarsTheRiderPassesGoAtTheRearZone) {
    controls->speed = 30.0f;
    RunFrame();
    controls->speed = 0.0f;  // no more cars
    engine::GameObject* car = nullptr;
    for (engine::GameObject* c : pool->carList) car = c->activeSelf() ? c : car;
    ASSERT_NE(car, nullptr);
    // The rider moves on past the car, a unit a frame from 40 behind it.
    for (float behind = 40.0f; behind <= 80.0f && car->activeSelf(); behind += 1.0f) {
        rider->transform().SetPosition({0.0f, 0.0f, car->transform().position().z - behind});
        RunFrame();
    }
    EXPECT_FALSE(car->activeSelf());
}

}  // namespace
}  // namespace game::test
