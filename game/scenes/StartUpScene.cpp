#include "game/scenes/StartUpScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/content/services/ServiceObjects.h"
#include "game/menu/LoadLevel.h"
#include "game/progress/CheckForSavedPlayerData.h"

namespace game {

void CreateStartUpServices() {
    if (engine::GameObject::Find(object_name::SaveFileKeeper)) return;
    engine::GameObject* saveFile =
        engine::GameObject::Create(std::string(object_name::SaveFileKeeper));
    saveFile->AddComponent<CheckForSavedPlayerData>();
    engine::DontDestroyOnLoad(saveFile);
    // The remote switch, the ad controller, the probe and the leaderboard, kept likewise.
    content::CreateServiceObjects();
}

void RegisterStartUpScene() {
    engine::SceneManager::Register(kStartUpSceneName, kStartUpSceneBuildIndex, BuildStartUpScene);
}

void BuildStartUpScene(engine::Scene&) {
    CreateStartUpServices();
    engine::GameObject::Create("LoadLevel")->AddComponent<LoadLevel>();
}

}  // namespace game
