#pragma once
// Everything the program registers with the engine before the first scene loads (the scenes
// it can load and the fields that `--trace` writes), and the start of a run at its first
// scene.

#include <string>

namespace engine {
class Engine;
}

namespace tiltride {

void RegisterScenes();
void RegisterTraceFields();

/// Starts the run at scene (one registered): the start-up chain's first scene makes the
/// game's services itself; a run that starts further on gets them made first, as the chain
/// would have left them.
void LoadStartScene(engine::Engine& engine, const std::string& scene);

/// The registered scenes' names, in the order they were registered, for messages.
std::string SceneList();

}  // namespace tiltride
