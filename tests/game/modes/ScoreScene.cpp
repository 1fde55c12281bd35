#include "ScoreScene.h"

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/UiRoot.h"
#include "game/core/SettingsKeys.h"
#include "game/hud/GameUIController.h"
#include "game/modes/ScoreHud.h"
#include "game/ride/PlayerControls.h"

namespace game {

ScoreScene::ScoreScene() : HeadlessGame({.input = false}) {
    engine::GameObject* hudObject = engine::GameObject::Create("GUI_CONTROLLER");
    hudObject->AddComponent<engine::ui::UiRoot>();
    hud = hudObject->AddComponent<GameUIController>();
    BuildScoreHud(*hud, hudObject->transform());

    engine::GameObject* player = engine::GameObject::Create("Player");
    player->tag = "Player";
    player->transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    rider = player->AddComponent<PlayerControls>();
    rider->SetEnabled(false);
    player->AddComponent<engine::Rigidbody>()->SetKinematic(true);
    rider->audioSource = player->AddComponent<engine::AudioSource>();
    rider->audioSource->playOnAwake = false;
    rider->quickWindBlowSound =
        engine::AudioClip::Create("QuickWindBlow", std::vector<float>(441, 0.1f), 44100);
    parts = AddScoreParts(*player, *rider);
}

ScoreScene::~ScoreScene() = default;

void ScoreScene::Begin(std::string_view modeName) {
    keys::CurGamenMode.Set(std::string(modeName));
    rider->SetGameState(GameState::Playing);
    engine.RunFrame(engine::Time::fixedDeltaTime() / 2);
}

void ScoreScene::RunSteps(int steps) {
    engine.RunFrames(steps, engine::Time::fixedDeltaTime());
}

engine::GameObject* ScoreScene::AddCar(const std::string& name, const std::string& tag, float x,
                                       float z) {
    engine::GameObject* car = engine::GameObject::Create(name);
    car->tag = tag;
    car->layer = 20;
    car->transform().SetPosition({x, 1.0f, z});
    car->AddComponent<engine::BoxCollider>()->SetSize({2.0f, 1.5f, 4.5f});
    return car;
}

}  // namespace game
