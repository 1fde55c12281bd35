#include "game/menu/MainMenuBtnsScript.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RequiredLookup.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Slider.h"
#include "game/core/GameNames.h"
#include "game/core/SettingsKeys.h"
#include "game/menu/MainMenuUIController.h"
#include "game/menu/WebLinks.h"

namespace game {

void MainMenuBtnsScript::Awake() {
    UI_CONTROLLER = &engine::FindRequiredComponent<MainMenuUIController>(
        *this, object_name::MainMenuController);
    ownSlider_ = GetComponent<engine::ui::Slider>();
    if (ownSlider_)
        menuMusic_ =
            &engine::FindRequiredComponent<engine::AudioSource>(*this, object_name::MenuMusic);
}

void MainMenuBtnsScript::OnEnable() {
    if (gameObject().name == kLensFlareOptionName && UI_CONTROLLER)
        UI_CONTROLLER->CheckLensFlareSettings();
}

void MainMenuBtnsScript::LocationBtn() {
    UI_CONTROLLER->ShowLocationMenu();
}

void MainMenuBtnsScript::BackBtnToMenu() {
    Invoke(&MainMenuBtnsScript::_BackBtnToMenu, buttonPressDelay);
}

void MainMenuBtnsScript::SettingsBtn() {
    Invoke(&MainMenuBtnsScript::_SettingsBtn, buttonPressDelay);
}

void MainMenuBtnsScript::InfoPageBtn() {
    Invoke(&MainMenuBtnsScript::_InfoPageBtn, buttonPressDelay);
}

void MainMenuBtnsScript::ShowPrivacyPolicyPageMenu() {
    Invoke(&MainMenuBtnsScript::_ShowPrivacyPolicyPageMenu, buttonPressDelay);
}

void MainMenuBtnsScript::GaragesBtn() {
    Invoke(&MainMenuBtnsScript::_GaragesBtn, buttonPressDelay);
}

void MainMenuBtnsScript::ChallengesBtn() {
    UI_CONTROLLER->ShowChallengesPanel();
}

void MainMenuBtnsScript::CloseChallengesBtn() {
    UI_CONTROLLER->CloseChallengesPanel();
}

void MainMenuBtnsScript::_BackBtnToMenu() {
    UI_CONTROLLER->ShowMainMenu();
}

void MainMenuBtnsScript::_SettingsBtn() {
    UI_CONTROLLER->ShowSettingsMenu();
}

void MainMenuBtnsScript::_InfoPageBtn() {
    UI_CONTROLLER->ShowInfoPageMenu();
}

void MainMenuBtnsScript::_ShowPrivacyPolicyPageMenu() {
    UI_CONTROLLER->ShowPrivacyPolicyPageMenu();
}

void MainMenuBtnsScript::_GaragesBtn() {
    UI_CONTROLLER->ShowGarageMenu();
}

void MainMenuBtnsScript::ChooseOneWayMode() {
    UI_CONTROLLER->ChooseOneWayMode();
}

void MainMenuBtnsScript::ChooseTwoWayMode() {
    UI_CONTROLLER->ChooseTwoWayMode();
}

void MainMenuBtnsScript::ChoosePolicePursuitMode() {
    UI_CONTROLLER->ChoosePolicePursuitMode();
}

void MainMenuBtnsScript::ChooseTimeTrialMode() {
    UI_CONTROLLER->ChooseTimeTrialMode();
}

void MainMenuBtnsScript::ChooseHighwayModeBtn() {
    UI_CONTROLLER->ChooseHighwayModeBtn();
}

void MainMenuBtnsScript::ChooseDesertModeBtn() {
    UI_CONTROLLER->ChooseDesertModeBtn();
}

void MainMenuBtnsScript::ChooseCityModeBtn() {
    UI_CONTROLLER->ChooseCityModeBtn();
}

void MainMenuBtnsScript::ChooseNextBike() {
    UI_CONTROLLER->ChooseNextBike();
}

void MainMenuBtnsScript::ChoosePreviousBike() {
    UI_CONTROLLER->ChoosePreviousBike();
}

void MainMenuBtnsScript::BuyBMW1100R() {
    UI_CONTROLLER->BuyMotorbike(motorbike::BMW1100R);
}

void MainMenuBtnsScript::BuyYamahaYZF750R() {
    UI_CONTROLLER->BuyMotorbike(motorbike::YamahaYZF750R);
}

void MainMenuBtnsScript::BuyHarleyDavidsonNR() {
    UI_CONTROLLER->BuyMotorbike(motorbike::HarleyDavidsonNR);
}

void MainMenuBtnsScript::StartGame() {
    keys::ResetRideCounters();
    UI_CONTROLLER->ShowPreloaderPanel();
}

void MainMenuBtnsScript::SetGraphics(int level) {
    keys::GraphicsSettings.Set(level);
    engine::render::QualitySettings::SetQualityLevel(level);
}

void MainMenuBtnsScript::SetLowGraphicsSettings() {
    SetGraphics(0);
    UI_CONTROLLER->SetLowVideoCheckbox();
}

void MainMenuBtnsScript::SetMediumGraphicsSettings() {
    SetGraphics(1);
    UI_CONTROLLER->SetMediumVideoCheckbox();
}

void MainMenuBtnsScript::SetHighGraphicsSettings() {
    SetGraphics(2);
    UI_CONTROLLER->SetHighVideoCheckbox();
}

void MainMenuBtnsScript::SetSunLensFlareSettings() {
    UI_CONTROLLER->SetSunLensFlareCheckbox();
}

void MainMenuBtnsScript::AudioSlider() {
    const float value = ownSlider_->value();
    keys::MusicSettings.Set(value);
    menuMusic_->volume = value;
}

void MainMenuBtnsScript::SoundSlider() {
    const float value = ownSlider_->value();
    keys::SoundVolSettings.Set(value);
    UI_CONTROLLER->ChangeMainMenuSoundVolume(value);
    engine::AudioListener::SetVolume(value);
}

void MainMenuBtnsScript::RateUsBtn() {
    OpenWebLink(UI_CONTROLLER->webLinks.rateUs);
    keys::RateUsWasPressed.Set(1);
    UI_CONTROLLER->CloseRateUsPanel();
}

void MainMenuBtnsScript::NotNowRateUsBtn() {
    UI_CONTROLLER->HideRateUsPanel();
}

void MainMenuBtnsScript::PrivatePolicyBtn() {
    OpenWebLink(UI_CONTROLLER->webLinks.privacyPolicy);
}

void MainMenuBtnsScript::FeedbackBtn() {
    OpenWebLink(UI_CONTROLLER->webLinks.feedback);
}

void MainMenuBtnsScript::TwitterBtn() {
    OpenWebLink(UI_CONTROLLER->webLinks.twitter);
}

void MainMenuBtnsScript::FacebookBtn() {
    OpenWebLink(UI_CONTROLLER->webLinks.facebook);
}

void MainMenuBtnsScript::MoreGamesBtn() {
    OpenWebLink(UI_CONTROLLER->webLinks.moreGames);
}

void MainMenuBtnsScript::QuitGame() {
    UI_CONTROLLER->QuitGame();
}

void MainMenuBtnsScript::ShowLeaderboard() {
    UI_CONTROLLER->ShowLeaderboard();
}

}  // namespace game
