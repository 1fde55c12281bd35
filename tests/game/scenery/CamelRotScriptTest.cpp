// The camel: it turns to one side on its first step after being made or woken.
#include "game/scenery/CamelRotScript.h"

#include <gtest/gtest.h>

#include <set>

#include "SceneryScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Animator.h"

namespace game {
namespace {

class CamelRotScriptTest : public testing::Test {
  protected:
    CamelRotScriptTest() {
        engine::Random::Seed(5);
        scene.Build([this] {
            engine::GameObject* herd = engine::GameObject::Create("Herd");
            herd->transform().SetEulerAngles({0.0f, 30.0f, 0.0f});
            engine::GameObject* object = engine::GameObject::Create("Camel", &herd->transform());
            object->transform().SetLocalEulerAngles({0.0f, 10.0f, 0.0f});
            camel = object->AddComponent<CamelRotScript>();
            camel->anim = object->AddComponent<engine::render::Animator>();
            camel->anim->AddClip("Unused", true,
                                 {CamelRotScript::kTurnClip, 1.0f, false, [this](float t) {
                                      if (t == 0.0f) ++turnsPlayed;
                                  }});
            return herd;
        });
    }
    /// Its yaw relative to its parent, -180..180.
    float Facing() const {
        const float yaw = camel->transform().localEulerAngles().y;
        return yaw > 180.0f ? yaw - 360.0f : yaw;
    }

    SceneryScene scene;
    CamelRotScript* camel = nullptr;
    int turnsPlayed = 0;
};

TEST_F(CamelRotScriptTest, TurnsOnceToASideOfItsParentUntilItIsWokenAgain) {
    std::set<int> sides;
    for (int wake = 1; wake <= 12; ++wake) {
        scene.RunSteps(3);
        EXPECT_EQ(camel->i, wake);
        EXPECT_EQ(turnsPlayed, wake);
        EXPECT_NEAR(std::abs(Facing()), 90.0f, 1e-3f);
        EXPECT_NEAR(camel->transform().localEulerAngles().x, 0.0f, 1e-3f);
        sides.insert(Facing() > 0.0f ? 1 : -1);
        camel->SetEnabled(false);
        camel->SetEnabled(true);
    }
    EXPECT_EQ(sides.size(), 2u);
}

}  // namespace
}  // namespace game
