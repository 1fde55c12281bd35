#pragma once
// The pause menu, over the whole ride, hidden until the ride pauses: "PAUSED" on a card with
// resume, restart and main menu, one under another. Touch, the mouse, the keys (arrows and
// Return) and a pad (d-pad and A) all work it; the focus starts on resume.

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game::content {

inline constexpr const char* kPauseMenuName = "PauseMenu";
inline constexpr const char* kResumeButtonName = "ResumeBtn";
inline constexpr const char* kReloadButtonName = "ReloadBtn";  ///< restart
inline constexpr const char* kMainMenuButtonName = "MainMenuBtn";

/// The menu under hudRoot (the HUD's object), hidden.
engine::GameObject* BuildPauseMenu(engine::Transform& hudRoot);

}  // namespace game::content
