// The wake zone: an actor's components run only while the rider's body is inside it.
#include "game/scenery/WakeZone.h"

#include <gtest/gtest.h>

#include "SceneryScene.h"
#include "engine/core/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "game/scenery/SceneryLayers.h"

namespace game {
namespace {

/// Counts the physics steps it is given.
class StepCounter : public engine::Component {
  public:
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

constexpr glm::vec3 kActorAt{30.0f, 0.0f, -200.0f};
constexpr float kRadius = 50.0f;

class WakeZoneTest : public testing::Test {
  protected:
    WakeZoneTest() {
        scene.Build([this] {
            actor = engine::GameObject::Create("Actor");
            actor->transform().SetPosition(kActorAt);
            counter = actor->AddComponent<StepCounter>();
            engine::GameObject* sphere =
                engine::GameObject::Create("WakeZone", &actor->transform());
            sphere->layer = scenery_layers::RiderSense;
            auto* collider = sphere->AddComponent<engine::SphereCollider>();
            collider->SetTrigger(true);
            collider->SetRadius(kRadius);
            zone = sphere->AddComponent<WakeZone>();
            zone->sleepers = {counter};
            return actor;
        });
    }

    SceneryScene scene;
    engine::GameObject* actor = nullptr;
    StepCounter* counter = nullptr;
    WakeZone* zone = nullptr;
};

TEST_F(WakeZoneTest, TheActorRunsOnlyWhileTheRiderIsInside) {
    scene.RunSteps(5);
    EXPECT_EQ(counter->steps, 0);
    EXPECT_FALSE(counter->enabled());

    scene.PlaceRider(kActorAt + glm::vec3(-kRadius + 5.0f, 0.5f, 0.0f));
    scene.RunSteps(5);
    EXPECT_TRUE(zone->awake());
    // Woken in the contacts of the first step, it runs from the second on.
    EXPECT_EQ(counter->steps, 4);

    scene.PlaceRider(kActorAt + glm::vec3(0.0f, 0.5f, kRadius + 10.0f));
    scene.RunSteps(5);
    EXPECT_FALSE(zone->awake());
    EXPECT_EQ(counter->steps, 5);
}

TEST_F(WakeZoneTest, NeitherCarsNorTheRidersOwnZonesWakeIt) {
    scene.AddCar(kActorAt);
    // The rider's wide trigger on layer 2 covers the actor while its body is far.
    scene.PlaceRider(kActorAt + glm::vec3(0.0f, 0.5f, kRadius + 60.0f));
    scene.RunSteps(5);
    EXPECT_FALSE(zone->awake());
    EXPECT_EQ(counter->steps, 0);
}

TEST_F(WakeZoneTest, SwitchedOffWithItsSegmentItSleepsAndWakesWhenTheRiderComesAgain) {
    scene.PlaceRider(kActorAt + glm::vec3(0.0f, 0.5f, 10.0f));
    scene.RunSteps(2);
    ASSERT_TRUE(zone->awake());
    actor->SetActive(false);
    // The physics reports no exit for a volume switched off.
    scene.PlaceRider(kActorAt + glm::vec3(0.0f, 0.5f, 500.0f));
    scene.RunSteps(2);
    actor->SetActive(true);
    scene.RunSteps(5);
    const int steps = counter->steps;
    EXPECT_FALSE(zone->awake());
    scene.PlaceRider(kActorAt + glm::vec3(0.0f, 0.5f, 10.0f));
    scene.RunSteps(3);
    EXPECT_TRUE(zone->awake());
    EXPECT_EQ(counter->steps, steps + 2);
}

}  // namespace
}  // namespace game
