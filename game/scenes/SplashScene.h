#pragma once
// The splash, "Splash" (build index 1, the scene the first scene loads): a motorbike passes
// along a country road at sunset under the game's name, and the main menu follows 5.8 s
// after the start, or at once on any key, click or touch.

#include "game/core/GameNames.h"

namespace engine {
class Scene;
}

namespace game {

inline constexpr const char* kSplashSceneName = scene_name::Splash.data();
inline constexpr int kSplashSceneBuildIndex = 1;

void RegisterSplashScene();
void BuildSplashScene(engine::Scene& scene);

}  // namespace game
