// The warrior: he attacks a rider riding into his trigger and gives up beyond signalDistance.
#include "game/scenery/ZuluManScript.h"

#include <gtest/gtest.h>

#include "SceneryScene.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Animator.h"
#include "game/scenery/AnimationFlags.h"
#include "game/scenery/SceneryLayers.h"

namespace game {
namespace {

constexpr glm::vec3 kStand{-20.0f, 0.0f, -300.0f};

class ZuluManScriptTest : public testing::Test {
  protected:
    ZuluManScriptTest() {
        scene.Build([this] {
            engine::GameObject* man = engine::GameObject::Create("Warrior");
            man->transform().SetPosition(kStand);
            man->layer = scenery_layers::RiderSense;
            auto* trigger = man->AddComponent<engine::BoxCollider>();
            trigger->SetTrigger(true);
            trigger->SetSize({12.0f, 4.0f, 8.0f});
            man->AddComponent<engine::AudioSource>()->playOnAwake = false;
            warrior = man->AddComponent<ZuluManScript>();
            warrior->anim = man->AddComponent<engine::render::Animator>();
            warrior->frightSound_1 =
                engine::AudioClip::Create("Cry1", std::vector<float>(100, 0.1f), 44100);
            warrior->frightSound_2 =
                engine::AudioClip::Create("Cry2", std::vector<float>(100, 0.1f), 44100);
            return man;
        });
        scene.RunSteps(1);
    }
    bool Attacking() const { return warrior->anim->GetBool(anim_flag::AllowAttack); }

    SceneryScene scene;
    ZuluManScript* warrior = nullptr;
};

TEST_F(ZuluManScriptTest, AttacksWithACryAndGivesUpOnlyBeyondSignalDistance) {
    scene.PlaceRider(kStand + glm::vec3(4.0f, 0.5f, 2.0f));
    scene.RunSteps(1);
    EXPECT_TRUE(Attacking());
    ASSERT_EQ(scene.audio->playedOnce().size(), 1u);

    // At exactly signalDistance he is still at it; a little farther he gives up.
    scene.PlaceRider(kStand + glm::vec3(0.0f, 0.0f, -warrior->signalDistance));
    scene.RunSteps(3);
    EXPECT_TRUE(Attacking());
    scene.PlaceRider(kStand + glm::vec3(0.0f, 0.0f, -warrior->signalDistance - 0.5f));
    scene.RunSteps(1);
    EXPECT_FALSE(Attacking());
}

TEST_F(ZuluManScriptTest, ACarDrivingThroughHisTriggerIsNotAttacked) {
    scene.AddCar(kStand + glm::vec3(4.0f, 1.0f, 0.0f));
    scene.RunSteps(3);
    EXPECT_FALSE(Attacking());
    EXPECT_TRUE(scene.audio->playedOnce().empty());
}

}  // namespace
}  // namespace game
