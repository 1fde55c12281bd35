#pragma once
// The in-game HUD on the object "GUI_CONTROLLER": the references to its widgets and panels
// that the ride's components drive, and the screen's operations that its buttons and keys
// call: pause and resume, the back-to-menu popup, restart behind the preloader, the
// game-over screen 1.7 s after a crash and its buttons, and sharing the results as a
// picture.
//
// The in-game manager (GUIManagerUGUI) and the game-over screen (GameOverMenu) sit above the
// HUD in the library order; the HUD reaches them through GameFlow and GameOverActions, wired
// when the HUD's screens are built. A HUD built without them (the ride's own tests) answers no
// keys.
//
// The ad controller ("_AdMobController", when the game has one) shows its banner while the
// ride is paused, and its interstitial when the player leaves a ride for the main menu, the
// ride held paused behind it; a rewarded video watched to its end continues the crashed ride
// through this HUD (RewardedContinue). Without an ad controller the main menu loads at once.
//
// Keys: Escape, P and the pad's Start pause a ride and resume it; in the popup they answer
// no; the pad's B backs out the same way. Escape never leaves a ride. The phone's back key
// ("AC Back") leaves for the main menu as the popup's yes does, and on the game-over screen
// as its main-menu button does, money credited. The window losing focus or being minimised
// pauses a ride.

#include <array>

#include <SDL_keycode.h>

#include "engine/core/Component.h"
#include "game/services/RewardedContinue.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine
namespace engine::ui {
class Label;
class Panel;
class Sprite;
}  // namespace engine::ui

namespace game {

class AdMobController;
class GameFlow;
class GameOverActions;
class MessageBlock;
class my_GooglePlayServices;

/// Where the player is on the in-game screen; the order is the trace's.
enum class ScreenState {
    Riding,           ///< the ride's HUD, pause button shown
    Paused,           ///< the pause menu
    Popup,            ///< "back to the main menu?" asked, the rider paused
    GameOverPending,  ///< the ride has ended; the game-over screen is due
    GameOver,         ///< the game-over screen
    Loading,          ///< the preloader brings in the next ride
};

/// "riding", "paused", "popup", "game over pending", "game over", "loading".
const char* ScreenStateName(ScreenState state);

class GameUIController : public engine::Component, public RewardedContinue {
  public:
    /// The game-over screen shows this long after the ride ends (game clock, s).
    static constexpr float kGameOverDelay = 1.7f;

    GameUIController() = default;
    ~GameUIController() override;

    // Widgets the ride drives.

    engine::GameObject* brakesDriftDangeurIcon = nullptr;  ///< warning shown while drifting
    engine::ui::Sprite* rearUpBtn_Sprite = nullptr;        ///< wheelie button, shows the charge
    engine::ui::Label* speedLbl = nullptr;                 ///< the displayed speed
    engine::ui::Label* PlayerScoreGUI = nullptr;           ///< the score
    engine::ui::Label* DistanceUILbl = nullptr;            ///< the distance, under the score
    engine::ui::Sprite* multiplierBgSprite = nullptr;      ///< the multiplier badge
    engine::ui::Label* multiplierLabel = nullptr;          ///< the multiplier on the badge
    engine::ui::Panel* centerAnchor = nullptr;  ///< the close-overtake bonuses rise from here
    /// Cracked-glass images over the whole screen, hidden; a crash shows one of them.
    std::array<engine::GameObject*, 3> brokenScreens{};
    engine::AudioSource* bgMusicAudioSource = nullptr;  ///< the music, silenced by a crash

    // The screens around the ride, wired when they are built.

    GameFlow* guiManager = nullptr;                      ///< the in-game manager
    engine::GameObject* botRightAnchor = nullptr;        ///< the group with the pause button
    engine::GameObject* pauseMenu = nullptr;             ///< resume, restart, main menu
    engine::GameObject* goToMainMenuPopup_GO = nullptr;  ///< "back to the main menu?"
    engine::GameObject* gameOverMenu = nullptr;          ///< the results; hidden until it shows
    GameOverActions* gameOverMenuController = nullptr;   ///< the game-over screen's component
    engine::ui::Label* gameOverTextLabel = nullptr;      ///< the game-over screen's title
    engine::GameObject* preloaderPanel = nullptr;        ///< its loader reloads "Game" when shown
    engine::AudioSource* bgPauseMusic = nullptr;         ///< the pause music, enabled while paused
    MessageBlock* shareMessage = nullptr;                ///< tells where the shared picture went
    /// Found at start on "_AdMobController"; nullptr in a game without ads.
    AdMobController* adMobController = nullptr;
    /// Found at start on "my_GooglePlayServices": while its panel is open the keys are the
    /// panel's. nullptr in a game without one.
    my_GooglePlayServices* leaderboard = nullptr;

    /// Takes the keys' codes once, so that a frame looks nothing up; finds the ad controller
    /// and hides its banner.
    void Start() override;
    /// The keys of the pause, the popup and the back key.
    void Update() override;
    /// The window lost focus or was minimised: a ride pauses.
    void OnApplicationPause(bool paused) override;
    /// A picture asked for and not yet taken goes unanswered.
    void OnDestroy() override;

    /// Where the player is now, from the panels shown and the game-over screen's schedule.
    ScreenState screenState() const;

    // The operations the HUD's buttons call (GameUIBtnsScript).

    /// Pauses a riding rider and shows the pause menu in place of the pause button, with the
    /// ad banner.
    void PauseBtnOn();
    /// Rides on: the pause button back, the pause menu and the banner gone.
    void PauseBtnOff();
    /// Stops the rider and leaves for the main menu.
    void BackToMainMenuBtn();
    /// Asks whether to leave for the main menu; the rider is paused while it asks.
    void ShowBackToMainMenuPopupBtn();
    /// Leaves for the main menu: through the ad controller's interstitial, the ride paused
    /// behind it, or at once without an ad controller.
    void BackToMainMenuPopupYesBtn();
    /// Rides on: the popup gone.
    void BackToMainMenuPopupNoBtn();
    void SetActivePauseBtn();
    void SetDeactivePauseBtn();
    /// The game-over screen shows kGameOverDelay from now.
    void SetActiveGameOverMenu();
    void _SetActiveGameOverMenu();
    void SaveMeMoneyButton();
    void SaveMeFreeButton();
    void SaveEarnedMoney();
    /// A rewarded video has been watched to its end: the game-over screen continues the ride.
    void LoadSavedFreeGame() override;
    /// Stops the rider for a restart.
    void ReloadButton();
    /// Shows the preloader, at time scale 1, whose loader brings in "Game".
    void StartLvlPreloader();
    /// Writes a picture of the screen as it is into the player's pictures folder and shows
    /// where it went. Without a window there is no picture: the log says so.
    void ShareImage();

    // The ways off the screens, each a button's whole answer (the keys use them too).

    /// The pause menu's restart: a fresh ride from score 0 behind the preloader.
    void RestartFromPauseMenu();
    /// The game-over screen's play again: the ride's money credited, a fresh ride from 0.
    void PlayAgainFromGameOver();
    /// The game-over screen's main menu: the ride's money credited, then the main menu.
    void GoToMainMenuFromGameOver();

  private:
    void BackKey();
    void HideAdBanner();

    SDL_Keycode escapeKey_ = 0;
    SDL_Keycode pauseKey_ = 0;
    SDL_Keycode padStartKey_ = 0;
    SDL_Keycode padBackKey_ = 0;
    SDL_Keycode phoneBackKey_ = 0;
};

}  // namespace game
