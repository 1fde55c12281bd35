#pragma once
// The demo scene: a bent, fogged, sunlit road with a few cars, a spinning wheel, bursts
// of sparks and a small HUD (a title label, a button that throws sparks and a slider that
// bends the road). It shows the renderer and the widgets without the game, for
// `tiltride --demo-scene`, screenshots in CI and the render benchmark.

namespace demo {

inline constexpr const char* kDemoSceneName = "Demo";

/// Registers the scene "Demo" with the current engine.
void RegisterDemoScene();

}  // namespace demo
