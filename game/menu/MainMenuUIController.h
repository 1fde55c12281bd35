#pragma once
// The main menu, on the object "MainMenuController": its six pages (main, locations,
// settings, info, privacy policy, garage), the ride's choices of mode, location and
// motorbike, the garage with its showcase models, buying, the settings widgets and the rate
// prompt. Every choice is written to the settings store at once; the game scene reads them
// when it loads. The buttons reach it through MainMenuBtnsScript.
//
// At each load of the scene, before its first frame, it writes the first-run values that are
// missing, ticks the settings widgets from the store, re-selects the stored mode, location
// and motorbike, and counts the start for the rate prompt (first shown at the fifth start,
// then 3 to 7 starts after each "not now", never again once the player has followed it).
//
// Exactly one page shows at a time. Escape (or the pad's B) goes back: it closes the rate
// prompt or the challenge list when one is open, returns to the main page from any other
// page, and ends the program on the main page.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "game/menu/GarageCatalogue.h"
#include "game/menu/WebLinks.h"
#include "game/progress/UnlockLevelsController.h"

namespace engine {
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine
namespace engine::ui {
class Label;
class Slider;
class Sprite;
class Toggle;
class TweenTrigger;
}  // namespace engine::ui

namespace game::controls {
class ControlsPage;
}

namespace game {

class my_GooglePlayServices;

class MainMenuUIController : public engine::Component, public LocationsMenuState {
  public:
    // The pages; showing one hides the others.
    engine::GameObject* mainMenuPanel = nullptr;
    engine::GameObject* locationsMenuPanel = nullptr;
    engine::GameObject* settingsMenuPanel = nullptr;
    engine::GameObject* infoPagePanel = nullptr;
    engine::GameObject* privacyPolicyPagePanel = nullptr;
    engine::GameObject* garagePanel = nullptr;

    engine::AudioSource* mainMenuAudioSource = nullptr;  ///< the menu music
    engine::ui::Label* totalMoneyMainMenuLabel = nullptr;
    engine::ui::Label* totalMoneyGarageLabel = nullptr;

    // Which page shows (isLocationsMenuActive comes with LocationsMenuState).
    bool isMainMenuActive = true;
    bool isSettingsMenuActive = false;
    bool isInfoPageActive = false;
    bool isPrivacyPolicyPageActive = false;
    bool isGaragePageActive = false;

    // The settings page: volumes, the graphics radio group and the sun flare option.
    engine::ui::Slider* musicSlider = nullptr;
    engine::ui::Slider* soundSlider = nullptr;
    engine::ui::Toggle* lowVideoSettingsCheckbox = nullptr;
    engine::ui::Toggle* mediumVideoSettingsCheckbox = nullptr;
    engine::ui::Toggle* highVideoSettingsCheckbox = nullptr;
    engine::ui::Toggle* showSunLensFlareCheckbox = nullptr;
    engine::GameObject* showSunLensFlareGO = nullptr;  ///< its row, shown at high quality only

    engine::GameObject* preloaderPanel = nullptr;  ///< showing it loads the ride

    // Selection marks of the four modes and the three locations.
    engine::GameObject* oneWayModeChooseSprite = nullptr;
    engine::GameObject* twoWayModeChooseSprite = nullptr;
    engine::GameObject* policePursuitModeChooseSprite = nullptr;
    engine::GameObject* timeTrialModeChooseSprite = nullptr;
    engine::GameObject* highwayLocationChooseSprite = nullptr;
    engine::GameObject* desertLocationChooseSprite = nullptr;
    engine::GameObject* cityLocationChooseSprite = nullptr;

    // The showcase: a template per motorbike, cloned under showcaseStand_T on first display
    // and kept for the scene's life; curMotorbike is the one on show.
    engine::Prefab yamahaYzf750rMotorbikePrefab;
    engine::Prefab harleyDavidsonNRMotorbikePrefab;
    engine::Prefab BMW1100RMotorbikePrefab;
    engine::Prefab SUZUKIDR200SMotorbikePrefab;
    engine::Transform* showcaseStand_T = nullptr;  ///< where the models stand
    engine::GameObject* curMotorbike = nullptr;
    engine::GameObject* yamahaYzf750rMotorbikeGO = nullptr;
    engine::GameObject* harleyDavidsonNRMotorbikeGO = nullptr;
    engine::GameObject* BMW1100RMotorbikeGO = nullptr;
    engine::GameObject* SUZUKIDR200SMotorbikeGO = nullptr;

    // The garage: a buy panel per motorbike for sale, the prices, the ride button and the
    // not-enough-money message (its object is active while the message plays).
    engine::GameObject* buyBMW1100RBlock_GO = nullptr;
    engine::GameObject* buyYamahaYZF750RBlock_GO = nullptr;
    engine::GameObject* buyHarleyDavidsonNRBlock_GO = nullptr;
    int suzukiDR200SPrice = kSUZUKIDR200SPrice;
    int BMW1100RPrice = kBMW1100RPrice;
    int yamahaYzf750rPrice = kYamahaYZF750RPrice;
    int harleyDavidsonNRPrice = kHarleyDavidsonNRPrice;
    engine::GameObject* playBtnFromGarage_GO = nullptr;
    engine::ui::TweenTrigger* youNeedMoreMoneyBlock_PT = nullptr;

    bool isInitComplete = false;  ///< the first frame's page reset is done
    /// The ad controller's object, found at start; none in a game without ads, which then
    /// simply ends when the player quits.
    engine::GameObject* adMobController = nullptr;
    engine::GameObject* rateUsPanel_GO = nullptr;  ///< the rate prompt
    /// The Controls page over the settings; it answers its own Escape.
    controls::ControlsPage* controlsPage = nullptr;
    /// The challenge list over the locations page; Escape closes it.
    engine::GameObject* challengesPanel_GO = nullptr;

    int numOfAvailableBikes = kGarageSize;
    int curBikesNum = 1;  ///< garage position of the motorbike on show, 1-based
    engine::ui::Label* bikeNameGarageLbl = nullptr;
    engine::ui::Label* bikePriceGarageLbl = nullptr;
    engine::ui::Label* bikePowerGarageLbl = nullptr;
    engine::ui::Sprite* bikePowerGarageSprite = nullptr;  ///< filled to the statistic
    engine::ui::Label* bikeBrakesGarageLbl = nullptr;
    engine::ui::Sprite* bikeBrakesGarageSprite = nullptr;
    engine::ui::Label* bikeHandligGarageLbl = nullptr;
    engine::ui::Sprite* bikeHandligGarageSprite = nullptr;

    /// The addresses the rate, privacy, feedback, social and more-games buttons open.
    WebLinks webLinks = WebLinks::FromBuild();

    bool IsMainMenuActive() const { return isMainMenuActive; }
    bool IsGaragePageActive() const { return isGaragePageActive; }

    /// The menu's start, in order: screen awake and time running, the settings widgets, the
    /// first-run values, the stored choices, the ad controller, the rate prompt.
    void Start() override;
    /// The first frame's page reset, the back key and the money labels.
    void Update() override;

    // Pages.
    void ShowLocationMenu();
    void ShowMainMenu();
    void ShowSettingsMenu();
    void ShowInfoPageMenu();
    void ShowPrivacyPolicyPageMenu();
    void ShowGarageMenu();
    void ShowChallengesPanel();
    void CloseChallengesPanel();

    // Mode and location choice: the choice is stored and its mark shows alone. A locked
    // location is refused and the previous choice stays.
    void ChooseOneWayMode();
    void ChooseTwoWayMode();
    void ChoosePolicePursuitMode();
    void ChooseTimeTrialMode();
    void ChooseHighwayModeBtn();
    void ChooseDesertModeBtn();
    void ChooseCityModeBtn();
    /// Re-selects the stored mode (any unknown one: one-way) and location (any but an open
    /// desert or city: the highway).
    void SetLastChoosedGameMode();

    // The garage (MainMenuGarage.cpp).
    void ChooseNextBike();
    void ChoosePreviousBike();
    /// Shows the motorbike (any unknown name: the first); an owned one becomes the stored
    /// choice with the ride button, one for sale shows its buy panel instead and the stored
    /// choice stays on the last owned motorbike.
    void ChooseMotorbike(std::string_view bikeName);
    /// Shows the stored motorbike (any unknown name: the first), which is always owned.
    void ChooseMotorbikeAtStart();
    /// Buys a motorbike for sale with money, or plays the not-enough-money message. An owned
    /// motorbike is not sold twice; an unknown name writes "oopssss!" to the log.
    void BuyMotorbike(std::string_view bikeName);
    void CloseAllLockIcons();

    // The settings widgets (MainMenuSettings.cpp).
    void SetLowVideoCheckbox();
    void SetMediumVideoCheckbox();
    void SetHighVideoCheckbox();
    /// A press on the sun flare option: switches "ShowSunLensFlare" between 0 (or missing)
    /// and 1; any other stored value is left alone.
    void SetSunLensFlareCheckbox();
    void CheckLensFlareSettings();
    /// Ticks the graphics, music and sound widgets from the store, writing the first-run
    /// value of any that is missing.
    void CheckGameSettings();
    /// The controller's own sound (the buttons' clicks) at val.
    void ChangeMainMenuSoundVolume(float val);

    void ShowPreloaderPanel();
    void ShowRateUsPanel();
    void CloseRateUsPanel();
    /// "Not now": hides the prompt and puts it off by 3 to 7 menu starts.
    void HideRateUsPanel();
    /// Ends the program (through the ad controller's last interstitial when there is one).
    void QuitGame();
    /// The leaderboard front end's sign-in, asked for 2 s after the menu starts.
    void ConnectToGPServices();
    /// The leaderboards over the menu, a tab per mode.
    void ShowLeaderboard();

  private:
    /// The leaderboard front end; nullptr where the game runs without its services.
    static my_GooglePlayServices* Leaderboard();
    /// Shows panel with its flag alone set, and hides the main page.
    void ShowPage(engine::GameObject* panel, bool MainMenuUIController::*flag);
    void ClearPageFlags();
    void ChooseMode(std::string_view mode, engine::GameObject* mark);
    void ShowModeMark(engine::GameObject* chosen);
    void ShowLocationMark(engine::GameObject* chosen);
    void ChooseLocation(std::string_view location, engine::GameObject* mark);
    /// Ticks one graphics option and unticks the other two.
    void TickQuality(engine::ui::Toggle* chosen);
    /// Below high quality: no sun flare, its row hidden.
    void SwitchOffLensFlare();
    /// Puts the motorbike's model on the stand and its name, price and statistics on show.
    void Display(const GarageBike& bike);
    void ShowMoney();
    void GoBack();
    /// The first frame: every page but the main one hidden.
    void HideSubPages();

    int shownMoney_ = -1;  ///< on the labels; -1 before the first frame
};

}  // namespace game
