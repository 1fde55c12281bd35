#include <gtest/gtest.h>

#include "TrafficScene.h"
#include "game/traffic/EnvirCollTrigForTurns.h"

namespace game::test {
namespace {

class EnvirCollTrigForTurnsTest : public TrafficTest {
  protected:
    EnvirCollTrigForTurnsTest() {
        side = engine::GameObject::Create("SideTrigger")->AddComponent<EnvirCollTrigForTurns>();
    }

    engine::GameObject& Tagged(const char* tag) {
        engine::GameObject* object = engine::GameObject::Create(tag);
        object->tag = tag;
        object->AddComponent<engine::BoxCollider>();
        return *object;
    }

    EnvirCollTrigForTurns* side = nullptr;
};

TEST_F(EnvirCollTrigForTurnsTest, CarsAndTheRiderBlockTheSide) {
    engine::GameObject& car = Tagged("Car");
    engine::GameObject& sign = Tagged("Untagged");
    side->OnTriggerEnter(ColliderOf(sign));
    EXPECT_FALSE(side->CheckObstclesForTurn());

    side->OnTriggerEnter(ColliderOf(car));
    side->OnTriggerEnter(ColliderOf(car));
    side->OnTriggerEnter(ColliderOf(*rider));
    EXPECT_EQ(side->triggeredCars.size(), 2u);
    side->OnTriggerExit(ColliderOf(car));
    EXPECT_TRUE(side->CheckObstclesForTurn());
    side->OnTriggerExit(ColliderOf(*rider));
    EXPECT_FALSE(side->CheckObstclesForTurn());
}

TEST_F(EnvirCollTrigForTurnsTest, ForgetsCarsThatLeftTheRoadAndEverythingWhenSwitchedOff) {
    engine::GameObject& pooled = Tagged("Car");
    engine::GameObject& driving = Tagged("Car");
    side->OnTriggerEnter(ColliderOf(pooled));
    side->OnTriggerEnter(ColliderOf(driving));
    pooled.SetActive(false);
    RunFrames(2);
    EXPECT_EQ(side->triggeredCars, (std::vector<engine::GameObject*>{&driving}));

    side->gameObject().SetActive(false);
    EXPECT_FALSE(side->CheckObstclesForTurn());
}

}  // namespace
}  // namespace game::test
