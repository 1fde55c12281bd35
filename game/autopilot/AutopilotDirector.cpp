#include "game/autopilot/AutopilotDirector.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/autopilot/Autopilot.h"
#include "game/core/GameNames.h"
#include "game/core/SettingsKeys.h"

namespace game {

namespace {

constexpr const char* kDirectorName = "Autopilot";

}  // namespace

void AutopilotDirector::Update() {
    if (!autopilot_) {
        engine::GameObject* player = engine::GameObject::Find(object_name::Player);
        if (!player) return;
        autopilot_ = player->GetComponent<Autopilot>();
        if (!autopilot_) autopilot_ = player->AddComponent<Autopilot>();
        autopilot_->director = this;
        return;
    }
    if (options.restartAfterCrash && autopilot_->rideOver() && !restartScheduled_) {
        restartScheduled_ = true;
        Invoke(&AutopilotDirector::RestartRide, options.restartDelay);
    }
}

void AutopilotDirector::OnDestroy() {
    if (autopilot_) autopilot_->director = nullptr;
}

void AutopilotDirector::Forget(const Autopilot& autopilot) {
    if (&autopilot != autopilot_) return;
    autopilot_ = nullptr;
    restartScheduled_ = false;
}

void AutopilotDirector::RestartRide() {
    keys::ResetRideCounters();  // a new ride, not a continue of the crashed one
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name());
}

AutopilotDirector& EnableAutopilot(const AutopilotOptions& options) {
    engine::GameObject* object = engine::GameObject::Find(kDirectorName);
    if (!object) {
        object = engine::GameObject::Create(kDirectorName);
        engine::DontDestroyOnLoad(object);
    }
    auto* director = object->GetComponent<AutopilotDirector>();
    if (!director) director = object->AddComponent<AutopilotDirector>();
    director->options = options;
    return *director;
}

}  // namespace game
