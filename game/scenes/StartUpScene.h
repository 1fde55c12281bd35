#pragma once
// The start-up chain's first scene, "StartUp" (build index 0): it makes the services that
// live through every later scene (today the save file's keeper, which creates or reads
// "PlayerSaves.dat" in the data folder and folds it into the store) and loads the splash.
// A ride started straight from the command line gets the same services without the chain.

#include "game/core/GameNames.h"

namespace engine {
class Scene;
}

namespace game {

inline constexpr const char* kStartUpSceneName = scene_name::StartUp.data();
inline constexpr int kStartUpSceneBuildIndex = 0;

/// The services every scene relies on, each made once: an object of the service's name that
/// already exists is kept. Marked at once to survive the next scene load, which may come
/// before their first frame.
void CreateStartUpServices();

void RegisterStartUpScene();
void BuildStartUpScene(engine::Scene& scene);

}  // namespace game
