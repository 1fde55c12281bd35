#include "game/core/MainMenuScene.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/core/GameNames.h"
#include "game/core/SettingsKeys.h"

namespace game {

void LoadMainMenuScene() {
    // Left from a pause, the rider may not get another frame to give the time back.
    engine::Time::SetTimeScale(1.0f);
    if (engine::SceneManager::IsRegistered(scene_name::MainMenu)) {
        engine::SceneManager::LoadScene(scene_name::MainMenu);
        return;
    }
    engine::Log::Info("No main menu in this build: the game scene starts a fresh ride instead");
    keys::ResetRideCounters();
    engine::SceneManager::LoadScene(scene_name::Game);
}

}  // namespace game
