#pragma once
// The handlers of the in-game screen's buttons, one component on each button, bound to its
// click; each forwards to the HUD (GameUIController on "GUI_CONTROLLER"). Every button's
// object is named after its handler ("PauseBtn", "ResumeBtn"...), which is how input scripts
// press them.

#include "engine/core/Component.h"

namespace game {

class GameUIController;

class GameUIBtnsScript : public engine::Component {
  public:
    GameUIController* UI_CONTROLLER = nullptr;  ///< the HUD, found when the button first shows

    /// Found as the button first becomes active, so that a press in the very frame a screen
    /// appears (an input script's) already has its HUD.
    void Awake() override;

    // The ride's HUD.
    void PauseBtn();
    void ShowBackToMainMenuPopupBtn();
    // The pause menu.
    void ResumeBtn();
    /// A fresh ride from score 0 behind the preloader.
    void ReloadBtn();
    void MainMenuBtn();
    // The back-to-menu popup.
    void BackToMainMenuPopupYesBtn();
    void BackToMainMenuPopupNoBtn();
    // The game-over screen.
    /// The ride's money credited; a fresh ride from score 0 behind the preloader.
    void PlayAgainFromGameOverBtn();
    /// The ride's money credited before the main menu shows.
    void GoToMainMenuFromGameOverBtn();
    void SaveMeMoneyButton();
    void SaveMeFreeButton();
    /// Opens the leaderboard of the mode over the screen ("my_GooglePlayServices"); nothing
    /// in a game without one.
    void ShowLeaderboard();
    void ShareBtn();
};

}  // namespace game
