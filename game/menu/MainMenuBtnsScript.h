#pragma once
// The main menu's buttons: one on each button, slider or option of the menu, forwarding its
// press to the controller on "MainMenuController". The page buttons but the locations one
// switch pages after buttonPressDelay, so the press is seen before the page goes; the rest
// act at once. The graphics options also set the engine's quality level, and the sliders
// store their value and set the volume while they are dragged.

#include "engine/core/Component.h"

namespace engine {
class AudioSource;
}
namespace engine::ui {
class Slider;
}

namespace game {

class MainMenuUIController;

class MainMenuBtnsScript : public engine::Component {
  public:
    /// The lens-flare option's object: the option checks the store whenever it shows.
    static constexpr const char* kLensFlareOptionName = "ShowSunLensFlareCheckbox";

    MainMenuUIController* UI_CONTROLLER = nullptr;  ///< found on "MainMenuController"
    float buttonPressDelay = 0.1f;                  ///< seconds before a page switch

    /// Finds the controller (and the music player): the sliders call in before any first
    /// frame, as soon as the menu ticks them from the store.
    void Awake() override;
    void OnEnable() override;

    // Pages.
    void LocationBtn();
    void BackBtnToMenu();
    void SettingsBtn();
    void InfoPageBtn();
    void ShowPrivacyPolicyPageMenu();
    void GaragesBtn();
    void ChallengesBtn();
    void CloseChallengesBtn();
    // The scheduled halves of the page buttons.
    void _BackBtnToMenu();
    void _SettingsBtn();
    void _InfoPageBtn();
    void _ShowPrivacyPolicyPageMenu();
    void _GaragesBtn();

    // Choices.
    void ChooseOneWayMode();
    void ChooseTwoWayMode();
    void ChoosePolicePursuitMode();
    void ChooseTimeTrialMode();
    void ChooseHighwayModeBtn();
    void ChooseDesertModeBtn();
    void ChooseCityModeBtn();

    // The garage.
    void ChooseNextBike();
    void ChoosePreviousBike();
    void BuyBMW1100R();
    void BuyYamahaYZF750R();
    void BuyHarleyDavidsonNR();
    /// Starts a ride: the five ride counters go to 0 and the preloader loads the game.
    void StartGame();

    // Settings: each writes the store and acts at once.
    void SetLowGraphicsSettings();
    void SetMediumGraphicsSettings();
    void SetHighGraphicsSettings();
    void SetSunLensFlareSettings();
    /// On the music slider: "MusicSettings" and the menu music's volume.
    void AudioSlider();
    /// On the sound slider: "SoundVolSettings", the menu's own sounds and the master volume.
    void SoundSlider();

    // The rate prompt and the web pages.
    void RateUsBtn();
    void NotNowRateUsBtn();
    void PrivatePolicyBtn();
    void FeedbackBtn();
    void TwitterBtn();
    void FacebookBtn();
    void MoreGamesBtn();
    void QuitGame();
    void ShowLeaderboard();

  private:
    /// The quality level and its stored value, then the controller's widgets.
    void SetGraphics(int level);

    engine::ui::Slider* ownSlider_ = nullptr;   ///< on a slider's object
    engine::AudioSource* menuMusic_ = nullptr;  ///< on "AudioSource"
};

}  // namespace game
