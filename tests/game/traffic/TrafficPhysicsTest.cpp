// The traffic with the real physics world: the zones on a moving rider see the cars by
// their colliders, as in a ride.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "TrafficScene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/content/cars/TrafficLayout.h"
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
    /// The zone on its own, without the cars the ride starts with.
    void WithoutStartTraffic() { zones.spawner->prefillSpacing = 0.0f; }

    static engine::Bounds BoundsOf(const engine::Component& zone) {
        return zone.GetComponent<engine::BoxCollider>()->bounds();
    }

    CarPoolManager* pool = nullptr;
    TrafficZones zones;
};

TEST_F(TrafficPhysicsTest, TheRideStartsWithTrafficAllTheWayToTheZone) {
    // At the minimum speed, which places no car of its own, so all are the start's.
    controls->speed = controls->minSpeed;
    RunFrame();
    const float zoneAhead = kSpawnZoneCenter.z;
    std::vector<float> ahead;
    for (engine::GameObject* car : pool->carList) {
        if (!car->activeSelf()) continue;
        ahead.push_back(rider->transform().position().z - car->transform().position().z);
        EXPECT_NEAR(car->transform().position().x,
                    kLanes[static_cast<size_t>(LaneIndexOf(kLanes, car->transform().position().x))],
                    1e-4f);
    }
    std::sort(ahead.begin(), ahead.end());
    ASSERT_FALSE(ahead.empty());
    EXPECT_GE(ahead.front(), kStartTrafficFrom);
    EXPECT_LT(ahead.back(), zoneAhead);
    // Spaced as the zone spaces them: one every spacing or so, none left out on the way.
    EXPECT_GE(ahead.size(),
              static_cast<size_t>((zoneAhead - kStartTrafficFrom) / kStartTrafficSpacing) - 2);
    for (size_t i = 1; i < ahead.size(); ++i)
        EXPECT_LE(ahead[i] - ahead[i - 1], 1.5f * kStartTrafficSpacing) << i;
    RunFrames(30);
    EXPECT_EQ(pool->ActiveCarCount(), static_cast<int>(ahead.size())) << "only at the start";
}

TEST_F(TrafficPhysicsTest, ACarBlocksTheZoneUntilItHasLeftAndGoesAtTheFrontZone) {
    WithoutStartTraffic();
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
    // At most 60 units/s from the zone's middle to its far end.
    EXPECT_GT(frames, static_cast<int>(kSpawnZoneSize.z / 2.0f / 60.0f / kFrame))
        << "it takes the car a while to leave the zone";
    EXPECT_EQ(pool->ActiveCarCount(), 2) << "the next car follows in the same frame";

    const float frontZoneNear = BoundsOf(*zones.front).max.z;
    for (frames = 0; frames < 600 && first->activeSelf(); ++frames) RunFrame();
    EXPECT_FALSE(first->activeSelf()) << "switched off by the front zone";
    EXPECT_LT(first->transform().position().z, frontZoneNear + 5.6f);
}

TEST_F(TrafficPhysicsTest, CarsTheRiderPassesGoAtTheRearZone) {
    WithoutStartTraffic();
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
