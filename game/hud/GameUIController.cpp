#include "game/hud/GameUIController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/SettingsKeys.h"
#include "game/hud/GameFlow.h"
#include "game/hud/GameOverActions.h"
#include "game/services/AdMobController.h"

namespace game {

const char* ScreenStateName(ScreenState state) {
    switch (state) {
        case ScreenState::Riding:
            return "riding";
        case ScreenState::Paused:
            return "paused";
        case ScreenState::Popup:
            return "popup";
        case ScreenState::GameOverPending:
            return "game over pending";
        case ScreenState::GameOver:
            return "game over";
        case ScreenState::Loading:
            return "loading";
    }
    return "riding";
}

// Out of line so that the component's type information lives in this library.
GameUIController::~GameUIController() = default;

ScreenState GameUIController::screenState() const {
    const auto shown = [](const engine::GameObject* panel) { return panel && panel->activeSelf(); };
    // The preloader covers whichever screen it was started from.
    if (shown(preloaderPanel)) return ScreenState::Loading;
    if (shown(gameOverMenu)) return ScreenState::GameOver;
    if (IsInvoking(&GameUIController::_SetActiveGameOverMenu)) return ScreenState::GameOverPending;
    if (shown(goToMainMenuPopup_GO)) return ScreenState::Popup;
    if (shown(pauseMenu)) return ScreenState::Paused;
    return ScreenState::Riding;
}

void GameUIController::PauseBtnOn() {
    if (!guiManager->CanPause()) return;
    guiManager->hitGamePlayPause();
    pauseMenu->SetActive(true);
    botRightAnchor->SetActive(false);
    if (adMobController) adMobController->ShowBanner();
}

void GameUIController::PauseBtnOff() {
    guiManager->hitGamePlayResume();
    botRightAnchor->SetActive(true);
    pauseMenu->SetActive(false);
    HideAdBanner();
}

void GameUIController::BackToMainMenuBtn() {
    HideAdBanner();
    guiManager->hitGamePlayMainMenu();
}

void GameUIController::HideAdBanner() {
    // The banner belongs to the pause menu: it goes with it, whichever way the menu is left.
    if (adMobController) adMobController->HideBanner();
}

void GameUIController::ShowBackToMainMenuPopupBtn() {
    if (!guiManager->CanPause()) return;
    goToMainMenuPopup_GO->SetActive(true);
    guiManager->hitGamePlayPause();
}

void GameUIController::BackToMainMenuPopupYesBtn() {
    if (!adMobController) {
        guiManager->hitGamePlayMainMenu();
        return;
    }
    // No ad over a running ride: the back key leaves from one, and the ride holds still behind
    // the interstitial as it does behind the popup. The popup has had its answer.
    if (guiManager->CanPause()) guiManager->hitGamePlayPause();
    goToMainMenuPopup_GO->SetActive(false);
    adMobController->ShowInterstitialAdBackToMMenu();
}

void GameUIController::BackToMainMenuPopupNoBtn() {
    guiManager->hitGamePlayResume();
    goToMainMenuPopup_GO->SetActive(false);
}

void GameUIController::SetActivePauseBtn() {
    botRightAnchor->SetActive(true);
}

void GameUIController::SetDeactivePauseBtn() {
    botRightAnchor->SetActive(false);
}

void GameUIController::SetActiveGameOverMenu() {
    Invoke(&GameUIController::_SetActiveGameOverMenu, kGameOverDelay);
}

void GameUIController::_SetActiveGameOverMenu() {
    gameOverMenu->SetActive(true);
}

void GameUIController::SaveMeMoneyButton() {
    gameOverMenuController->SaveMeMoneyBtn();
}

void GameUIController::SaveMeFreeButton() {
    gameOverMenuController->SaveMeFreeBtn();
}

void GameUIController::SaveEarnedMoney() {
    gameOverMenuController->SaveEarnedMoney();
}

void GameUIController::LoadSavedFreeGame() {
    gameOverMenuController->LoadSavedFreeGame();
}

void GameUIController::ReloadButton() {
    guiManager->HitGamePlayReload();
}

void GameUIController::StartLvlPreloader() {
    engine::Time::SetTimeScale(1.0f);
    preloaderPanel->SetActive(true);
}

void GameUIController::RestartFromPauseMenu() {
    // A restart is a fresh ride: the score writes nothing for a stop after a pause, and the
    // close overtakes counted so far go too.
    keys::ResetRideCounters();
    HideAdBanner();
    ReloadButton();
    StartLvlPreloader();
}

void GameUIController::PlayAgainFromGameOver() {
    if (gameOverMenuController->IsLeaving()) return;
    keys::ResetRideCounters();
    ReloadButton();
    StartLvlPreloader();
    SaveEarnedMoney();
}

void GameUIController::GoToMainMenuFromGameOver() {
    if (gameOverMenuController->IsLeaving()) return;
    // The main menu loads after this frame, so the money is in before it shows.
    BackToMainMenuBtn();
    SaveEarnedMoney();
}

}  // namespace game
