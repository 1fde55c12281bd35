#pragma once
// The game scene, "Game" (build index 2): the sun and the sky, the HUD "GUI_CONTROLLER", the
// ride's music, and the LevelLoader holding every location's road and generator and every
// motorbike's template, which clones the chosen ones at the scene's creation.

#include "game/core/GameNames.h"

namespace engine {
class Scene;
}

namespace game {

inline constexpr const char* kGameSceneName = scene_name::Game.data();
inline constexpr int kGameSceneBuildIndex = 2;

/// Registers "Game" with the scene manager of the current engine.
void RegisterGameScene();
/// The scene's builder.
void BuildGameScene(engine::Scene& scene);

}  // namespace game
