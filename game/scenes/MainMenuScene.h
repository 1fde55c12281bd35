#pragma once
// The main menu, "MainMenu" (build index 3): the showroom with the chosen motorbike on its
// stand, the camera turning round it (a drag or a swipe spins it), the menu's pages over it
// and its music. The ride button's preloader brings in "Game".

#include "game/core/GameNames.h"

namespace engine {
class Scene;
}

namespace game {

inline constexpr const char* kMainMenuSceneName = scene_name::MainMenu.data();
inline constexpr int kMainMenuSceneBuildIndex = 3;

void RegisterMainMenuScene();
void BuildMainMenuScene(engine::Scene& scene);

}  // namespace game
