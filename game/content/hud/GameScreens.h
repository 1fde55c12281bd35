#pragma once
// The screens around the ride, added to the HUD once its ride widgets are in: the in-game
// manager "GUIManager", the house button beside pause that asks whether to go back to the
// main menu (the two in one group, hidden together after a crash), the pause menu, the
// back-to-menu popup, the game-over screen and, over everything, the preloader that a restart
// or play again shows. Each is wired to the HUD's controller.

namespace game::content {

struct GameHud;

inline constexpr const char* kPauseButtonGroupName = "PauseBtnGroup";
inline constexpr const char* kBackToMenuButtonName = "ShowBackToMainMenuPopupBtn";

/// Builds the screens into hud, whose ride widgets (the pause button among them) are built.
void AttachGameScreens(const GameHud& hud);

}  // namespace game::content
