#include "game/scenes/SplashScene.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/content/menu/SplashStage.h"
#include "game/core/SettingsKeys.h"
#include "game/menu/GameLoaderController.h"
#include "game/menu/LoadLevel.h"

namespace game {

static_assert(kSplashSceneBuildIndex == LoadLevel::kSplashBuildIndex,
              "the first scene loads the splash by its build index");

void RegisterSplashScene() {
    engine::SceneManager::Register(kSplashSceneName, kSplashSceneBuildIndex, BuildSplashScene);
}

void BuildSplashScene(engine::Scene&) {
    // The passing engine is heard at the player's own sound volume, as the menu will set it.
    engine::AudioListener::SetVolume(keys::SoundVolSettings.GetOr(1.0f));
    engine::GameObject* bike = content::BuildSplashStage();
    engine::GameObject::Create("GameLoaderController")
        ->AddComponent<GameLoaderController>()
        ->bikeMoveBySound_GO = bike;
}

}  // namespace game
