#include "game/menu/MainMenuUIController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Application.h"
#include "engine/render/Screen.h"
#include "engine/ui/Label.h"
#include "game/controls/ControlsPage.h"
#include "game/core/GameNames.h"
#include "game/core/SettingsKeys.h"
#include "game/progress/LocationUnlocks.h"
#include "game/progress/Money.h"
#include "game/services/AdMobController.h"
#include "game/services/ApplicationManager.h"
#include "game/services/my_GooglePlayServices.h"

namespace game {
namespace {

/// The prompt's first showing is at the menu start after this many.
constexpr int kFirstRateUsPromptAfter = 4;
constexpr float kConnectToGPServicesDelay = 2.0f;
/// After "not now" the prompt waits this many more menu starts, both included.
constexpr int kRateUsPostponeMin = 3;
constexpr int kRateUsPostponeMax = 7;

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

bool IsShowing(const engine::GameObject* object) {
    return object && object->activeSelf();
}

}  // namespace

void MainMenuUIController::Start() {
    engine::render::Screen::SetNeverSleep(true);
    engine::Time::SetTimeScale(1.0f);
    CheckGameSettings();
    keys::WriteMissingFirstRunValues();
    keys::CurGamenMode.SetIfMissing(std::string(mode::OneWayMode));
    SetLastChoosedGameMode();
    ChooseMotorbikeAtStart();
    // A game with ads hides the ad controller's banner on the menu; without one there is
    // nothing to hide.
    adMobController = engine::GameObject::Find(object_name::AdMobController);
    if (AdMobController* ads = AdMobController::Find()) ads->HideBanner();
    Invoke(&MainMenuUIController::ConnectToGPServices, kConnectToGPServicesDelay);

    keys::NextRateUsPopupShowing.SetIfMissing(kFirstRateUsPromptAfter);
    if (keys::RateUsWasPressed.Exists()) return;
    const int starts = keys::NumOfPlayings.Exists() ? keys::NumOfPlayings.Get() + 1 : 1;
    keys::NumOfPlayings.Set(starts);
    // Without the game's store page there is nothing to rate: the starts are still counted.
    if (keys::NextRateUsPopupShowing.Get() < starts && !webLinks.rateUs.empty()) ShowRateUsPanel();
}

void MainMenuUIController::Update() {
    if (!isInitComplete) {
        HideSubPages();
        isInitComplete = true;
    }
    if (engine::Input::GetKeyDown("Escape") || engine::Input::GetKeyDown("Gamepad B")) GoBack();
    ShowMoney();
}

void MainMenuUIController::HideSubPages() {
    SetActive(locationsMenuPanel, false);
    SetActive(settingsMenuPanel, false);
    SetActive(infoPagePanel, false);
    SetActive(privacyPolicyPagePanel, false);
    SetActive(garagePanel, false);
}

void MainMenuUIController::GoBack() {
    // The ride is loading: there is nothing to go back to.
    if (IsShowing(preloaderPanel)) return;
    if (controlsPage && controlsPage->HoldsTheKeys()) return;
    if (const my_GooglePlayServices* board = Leaderboard(); board && board->IsLeaderboardOpen())
        return;
    if (IsShowing(rateUsPanel_GO)) {
        HideRateUsPanel();
    } else if (IsShowing(challengesPanel_GO)) {
        CloseChallengesPanel();
    } else if (isMainMenuActive) {
        QuitGame();
    } else {
        ShowMainMenu();
    }
}

void MainMenuUIController::ShowMoney() {
    const int money = money::Balance();
    if (money == shownMoney_) return;
    shownMoney_ = money;
    const std::string text = "$ " + std::to_string(money);
    if (totalMoneyMainMenuLabel) totalMoneyMainMenuLabel->text = text;
    if (totalMoneyGarageLabel) totalMoneyGarageLabel->text = text;
}

void MainMenuUIController::ClearPageFlags() {
    isMainMenuActive = false;
    isLocationsMenuActive = false;
    isSettingsMenuActive = false;
    isInfoPageActive = false;
    isPrivacyPolicyPageActive = false;
    isGaragePageActive = false;
}

void MainMenuUIController::ShowPage(engine::GameObject* panel, bool MainMenuUIController::*flag) {
    SetActive(panel, true);
    ClearPageFlags();
    this->*flag = true;
    SetActive(mainMenuPanel, false);
}

void MainMenuUIController::ShowLocationMenu() {
    ShowPage(locationsMenuPanel, &MainMenuUIController::isLocationsMenuActive);
    SetActive(garagePanel, false);
}

void MainMenuUIController::ShowSettingsMenu() {
    ShowPage(settingsMenuPanel, &MainMenuUIController::isSettingsMenuActive);
}

void MainMenuUIController::ShowInfoPageMenu() {
    ShowPage(infoPagePanel, &MainMenuUIController::isInfoPageActive);
}

void MainMenuUIController::ShowPrivacyPolicyPageMenu() {
    ShowPage(privacyPolicyPagePanel, &MainMenuUIController::isPrivacyPolicyPageActive);
}

void MainMenuUIController::ShowGarageMenu() {
    ShowPage(garagePanel, &MainMenuUIController::isGaragePageActive);
}

void MainMenuUIController::ShowMainMenu() {
    SetActive(mainMenuPanel, true);
    ClearPageFlags();
    isMainMenuActive = true;
    HideSubPages();
    SetActive(challengesPanel_GO, false);
    ChooseMotorbikeAtStart();
    CloseAllLockIcons();
    // The garage reopens on the stored motorbike, which is owned: its ride button shows even
    // when the garage was left on a motorbike for sale.
    SetActive(playBtnFromGarage_GO, true);
}

void MainMenuUIController::ShowChallengesPanel() {
    SetActive(challengesPanel_GO, true);
}

void MainMenuUIController::CloseChallengesPanel() {
    SetActive(challengesPanel_GO, false);
}

void MainMenuUIController::ShowModeMark(engine::GameObject* chosen) {
    for (engine::GameObject* mark : {oneWayModeChooseSprite, twoWayModeChooseSprite,
                                     policePursuitModeChooseSprite, timeTrialModeChooseSprite})
        SetActive(mark, mark == chosen);
}

void MainMenuUIController::ShowLocationMark(engine::GameObject* chosen) {
    for (engine::GameObject* mark :
         {highwayLocationChooseSprite, desertLocationChooseSprite, cityLocationChooseSprite})
        SetActive(mark, mark == chosen);
}

void MainMenuUIController::ChooseMode(std::string_view mode, engine::GameObject* mark) {
    keys::CurGamenMode.Set(std::string(mode));
    ShowModeMark(mark);
}

void MainMenuUIController::ChooseOneWayMode() {
    ChooseMode(mode::OneWayMode, oneWayModeChooseSprite);
}

void MainMenuUIController::ChooseTwoWayMode() {
    ChooseMode(mode::TwoWayMode, twoWayModeChooseSprite);
}

void MainMenuUIController::ChoosePolicePursuitMode() {
    ChooseMode(mode::PolicePursuitMode, policePursuitModeChooseSprite);
}

void MainMenuUIController::ChooseTimeTrialMode() {
    ChooseMode(mode::TimeTrialMode, timeTrialModeChooseSprite);
}

void MainMenuUIController::ChooseLocation(std::string_view location, engine::GameObject* mark) {
    keys::CurLocationMode.Set(std::string(location));
    ShowLocationMark(mark);
}

void MainMenuUIController::ChooseHighwayModeBtn() {
    ChooseLocation(location::Highway, highwayLocationChooseSprite);
}

void MainMenuUIController::ChooseDesertModeBtn() {
    if (IsUnlocked(DesertUnlock())) ChooseLocation(location::Desert, desertLocationChooseSprite);
}

void MainMenuUIController::ChooseCityModeBtn() {
    if (IsUnlocked(CityUnlock())) ChooseLocation(location::City, cityLocationChooseSprite);
}

void MainMenuUIController::SetLastChoosedGameMode() {
    if (keys::CurGamenMode.Exists()) {
        const std::string stored = keys::CurGamenMode.Get();
        if (stored == mode::TwoWayMode)
            ChooseTwoWayMode();
        else if (stored == mode::PolicePursuitMode)
            ChoosePolicePursuitMode();
        else if (stored == mode::TimeTrialMode)
            ChooseTimeTrialMode();
        else
            ChooseOneWayMode();
    }
    // A stored location that is locked (a damaged store) is refused like a locked button,
    // and the highway is chosen rather than leaving no location marked.
    const std::string location = keys::CurLocationMode.Get();
    if (location == location::Desert && IsUnlocked(DesertUnlock()))
        ChooseDesertModeBtn();
    else if (location == location::City && IsUnlocked(CityUnlock()))
        ChooseCityModeBtn();
    else
        ChooseHighwayModeBtn();
}

void MainMenuUIController::ShowPreloaderPanel() {
    SetActive(preloaderPanel, true);
}

void MainMenuUIController::ShowRateUsPanel() {
    SetActive(rateUsPanel_GO, true);
}

void MainMenuUIController::CloseRateUsPanel() {
    SetActive(rateUsPanel_GO, false);
}

void MainMenuUIController::HideRateUsPanel() {
    CloseRateUsPanel();
    keys::NextRateUsPopupShowing.Set(
        keys::NextRateUsPopupShowing.Get() +
        engine::Random::Range(kRateUsPostponeMin, kRateUsPostponeMax + 1));
}

void MainMenuUIController::QuitGame() {
    // Through the ad controller where the game has one: it may show its card first.
    if (AdMobController* ads = AdMobController::Find())
        ads->ShowInterstOnQuit();
    else
        ApplicationManager().Quit();
}

my_GooglePlayServices* MainMenuUIController::Leaderboard() {
    return my_GooglePlayServices::FindOn(object_name::GooglePlayServices);
}

void MainMenuUIController::ConnectToGPServices() {
    if (my_GooglePlayServices* board = Leaderboard()) board->AutoConnectToGPSFromMMenu();
}

void MainMenuUIController::ShowLeaderboard() {
    if (my_GooglePlayServices* board = Leaderboard()) board->ShowLeaderboardsUI();
}

}  // namespace game
