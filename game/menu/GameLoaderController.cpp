#include "game/menu/GameLoaderController.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "game/core/GameNames.h"

namespace game {
namespace {

bool PlayerWantsToSkip() {
    if (engine::Input::anyKeyDown()) return true;
    for (int button = 0; button < 3; ++button) {
        if (engine::Input::GetMouseButtonDown(button)) return true;
    }
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        if (engine::Input::GetTouch(i).phase == engine::TouchPhase::Began) return true;
    }
    return false;
}

}  // namespace

void GameLoaderController::Start() {
    StartRoutine(ShowTheBikeThenTheMenu());
}

engine::Routine GameLoaderController::ShowTheBikeThenTheMenu() {
    co_await engine::Wait{kBikeAfter};
    bikeMoveBySound_GO->SetActive(true);
    co_await engine::Wait{kMenuAfterBike};
    LoadMainMenu();
}

void GameLoaderController::Update() {
    if (PlayerWantsToSkip()) LoadMainMenu();
}

void GameLoaderController::LoadMainMenu() {
    if (loading_) return;
    loading_ = true;
    engine::SceneManager::LoadScene(scene_name::MainMenu);
}

}  // namespace game
