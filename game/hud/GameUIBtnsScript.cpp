#include "game/hud/GameUIBtnsScript.h"

#include "engine/core/RequiredLookup.h"
#include "game/core/GameNames.h"
#include "game/hud/GameUIController.h"
#include "game/services/my_GooglePlayServices.h"

namespace game {

void GameUIBtnsScript::Awake() {
    UI_CONTROLLER =
        &engine::FindRequiredComponent<GameUIController>(*this, object_name::GuiController);
}

void GameUIBtnsScript::PauseBtn() {
    UI_CONTROLLER->PauseBtnOn();
}

void GameUIBtnsScript::ShowBackToMainMenuPopupBtn() {
    UI_CONTROLLER->ShowBackToMainMenuPopupBtn();
}

void GameUIBtnsScript::ResumeBtn() {
    UI_CONTROLLER->PauseBtnOff();
}

void GameUIBtnsScript::ReloadBtn() {
    UI_CONTROLLER->RestartFromPauseMenu();
}

void GameUIBtnsScript::MainMenuBtn() {
    UI_CONTROLLER->BackToMainMenuBtn();
}

void GameUIBtnsScript::BackToMainMenuPopupYesBtn() {
    UI_CONTROLLER->BackToMainMenuPopupYesBtn();
}

void GameUIBtnsScript::BackToMainMenuPopupNoBtn() {
    UI_CONTROLLER->BackToMainMenuPopupNoBtn();
}

void GameUIBtnsScript::PlayAgainFromGameOverBtn() {
    UI_CONTROLLER->PlayAgainFromGameOver();
}

void GameUIBtnsScript::GoToMainMenuFromGameOverBtn() {
    UI_CONTROLLER->GoToMainMenuFromGameOver();
}

void GameUIBtnsScript::SaveMeMoneyButton() {
    UI_CONTROLLER->SaveMeMoneyButton();
}

void GameUIBtnsScript::SaveMeFreeButton() {
    UI_CONTROLLER->SaveMeFreeButton();
}

void GameUIBtnsScript::ShowLeaderboard() {
    if (auto* leaderboard = my_GooglePlayServices::FindOn(object_name::GooglePlayServices))
        leaderboard->ShowLeaderBoard();
}

void GameUIBtnsScript::ShareBtn() {
    UI_CONTROLLER->ShareImage();
}

}  // namespace game
