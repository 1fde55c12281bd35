// Shown or hidden by an animation event or a button.
#include "game/scenery/SetActiveGO.h"

#include <gtest/gtest.h>

#include "SceneryScene.h"
#include "engine/core/GameObject.h"

namespace game {
namespace {

TEST(SetActiveGOTest, ShowsOrHidesItsTargetOrItsOwnObjectWhenGivenNone) {
    SceneryScene scene;
    engine::GameObject* door = engine::GameObject::Create("Door");
    engine::GameObject* forklift = engine::GameObject::Create("Forklift");
    forklift->SetActive(false);
    auto* letOut = door->AddComponent<SetActiveGO>();
    letOut->target = forklift;
    letOut->SetActive();
    EXPECT_TRUE(forklift->activeSelf());

    auto* hide = door->AddComponent<SetActiveGO>();
    hide->activate = false;
    hide->SetActive();
    EXPECT_FALSE(door->activeSelf());
    EXPECT_TRUE(forklift->activeSelf());
}

}  // namespace
}  // namespace game
