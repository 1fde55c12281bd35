// The in-game screen's keys and the window going to the background.

#include "engine/input/Input.h"
#include "engine/input/KeyName.h"
#include "engine/input/PlatformInput.h"
#include "game/controls/RideInput.h"
#include "game/core/GameNames.h"
#include "game/hud/GameFlow.h"
#include "game/hud/GameOverActions.h"
#include "game/hud/GameUIController.h"
#include "game/services/AdMobController.h"
#include "game/services/my_GooglePlayServices.h"

namespace game {

void GameUIController::Start() {
    escapeKey_ = engine::KeyFromName("Escape");
    pauseKey_ = engine::KeyFromName("P");
    padStartKey_ = engine::KeyFromName("Gamepad Start");
    padBackKey_ = engine::KeyFromName("Gamepad B");
    // What a phone's back button sends.
    phoneBackKey_ = engine::KeyFromName("AC Back");
    // A game without ads has no ad controller: every ad call is skipped.
    adMobController = AdMobController::Find();
    HideAdBanner();
    leaderboard = my_GooglePlayServices::FindOn(object_name::GooglePlayServices);
}

void GameUIController::Update() {
    const engine::PlatformInput* input = engine::PlatformInput::Current();
    if (!guiManager || !input) return;
    if (leaderboard && leaderboard->IsLeaderboardOpen()) return;
    const engine::InputState& keys = input->state();
    if (keys.GetKeyDown(phoneBackKey_)) {
        BackKey();
        return;
    }
    // Losing the pad that steered pauses a ride; it never resumes one.
    if (engine::Input::steeringDeviceLost() && screenState() == ScreenState::Riding) {
        PauseBtnOn();
        return;
    }
    const bool togglePause = keys.GetKeyDown(pauseKey_) || keys.GetKeyDown(padStartKey_) ||
                             controls::RideInput::Pressed(controls::RideAction::Pause);
    const bool backOut = keys.GetKeyDown(escapeKey_) || keys.GetKeyDown(padBackKey_);
    if (!togglePause && !backOut) return;
    switch (screenState()) {
        case ScreenState::Riding:
            // Backing out of a ride is a pause, never a way out of it.
            PauseBtnOn();
            break;
        case ScreenState::Paused:
            PauseBtnOff();
            break;
        case ScreenState::Popup:
            BackToMainMenuPopupNoBtn();
            break;
        default:
            break;
    }
}

void GameUIController::OnApplicationPause(bool paused) {
    // Coming back leaves the ride paused: the player resumes when ready.
    if (paused && guiManager && screenState() == ScreenState::Riding) PauseBtnOn();
}

void GameUIController::BackKey() {
    HideAdBanner();
    switch (screenState()) {
        case ScreenState::Riding:
        case ScreenState::Paused:
        case ScreenState::Popup:
            BackToMainMenuPopupYesBtn();
            break;
        case ScreenState::GameOver:
            GoToMainMenuFromGameOver();
            break;
        case ScreenState::GameOverPending:
        case ScreenState::Loading:
            // The results are not in yet, or the next ride is already on its way.
            break;
    }
}

}  // namespace game
