#include "game/scenes/MainMenuScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/content/menu/MainMenu.h"
#include "game/content/menu/Showcase.h"
#include "game/content/services/ServiceObjects.h"
#include "game/menu/CameraRotationController.h"

namespace game {

void RegisterMainMenuScene() {
    engine::SceneManager::Register(kMainMenuSceneName, kMainMenuSceneBuildIndex,
                                   BuildMainMenuScene);
}

void BuildMainMenuScene(engine::Scene&) {
    const content::Showcase showcase = content::BuildShowcase();
    MainMenuUIController* menu = content::BuildMainMenu(*showcase.stand);
    auto* turner = showcase.camera->gameObject().AddComponent<CameraRotationController>();
    turner->mainMenuUIController = menu;
    turner->mainCamera_T = showcase.camera;
    turner->reflectiveBasement_T = showcase.floor;
    content::AddMainMenuServices();
}

}  // namespace game
