#pragma once
// The preloader panel of the main menu and of the game scene: a dark screen with "LOADING"
// and a spinning wheel, whose loader brings in "Game" in the background when it is shown.
// It is made hidden.

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game::content {

inline constexpr const char* kPreloaderPanelName = "PreloaderPanel";

/// The panel under parent (a UiRoot's object or a widget), hidden. The HUD's sprites must be
/// in the atlas (AddHudSprites).
engine::GameObject* BuildPreloaderPanel(engine::Transform& parent);

}  // namespace game::content
