#pragma once
// The object names of the main menu's pages and buttons: scripts press and click them by
// these names (`--script`), so they are an interface and stay as they are.

namespace game::content::menu_names {

// Pages and panels.
inline constexpr const char* MainPage = "MainMenuPanel";
inline constexpr const char* LocationsPage = "LocationsMenuPanel";
inline constexpr const char* SettingsPage = "SettingsMenuPanel";
inline constexpr const char* InfoPage = "InfoPagePanel";
inline constexpr const char* PrivacyPage = "PrivacyPolicyPagePanel";
inline constexpr const char* GaragePage = "GaragePanel";
inline constexpr const char* RateUsPrompt = "RateUsPanel";
inline constexpr const char* NotEnoughMoney = "YouNeedMoreMoneyBlock";

// The main page.
inline constexpr const char* Play = "PlayBtn";
inline constexpr const char* Garage = "GarageBtn";
inline constexpr const char* Settings = "SettingsBtn";
inline constexpr const char* Info = "InfoBtn";
inline constexpr const char* Privacy = "PrivacyBtn";
inline constexpr const char* Rate = "RateBtn";
inline constexpr const char* MoreGames = "MoreGamesBtn";
inline constexpr const char* Quit = "QuitBtn";

// The locations page (the desert's and the city's buttons are named in LocationLocks.h).
inline constexpr const char* OneWay = "OneWayModeBtn";
inline constexpr const char* TwoWay = "TwoWayModeBtn";
inline constexpr const char* PolicePursuit = "PolicePursuitModeBtn";
inline constexpr const char* TimeTrial = "TimeTrialModeBtn";
inline constexpr const char* Highway = "HighwayModeBtn";
inline constexpr const char* Challenges = "ChallengesBtn";
inline constexpr const char* ChallengesClose = "ChallengesCloseBtn";
inline constexpr const char* StartGame = "StartGameBtn";
inline constexpr const char* LocationsBack = "LocationsBackBtn";

// The garage.
inline constexpr const char* PreviousBike = "PreviousBikeBtn";
inline constexpr const char* NextBike = "NextBikeBtn";
inline constexpr const char* BuyBMW1100R = "BuyBMW1100RBtn";
inline constexpr const char* BuyYamahaYZF750R = "BuyYamahaYZF750RBtn";
inline constexpr const char* BuyHarleyDavidsonNR = "BuyHarleyDavidsonNRBtn";
inline constexpr const char* RideFromGarage = "RideFromGarageBtn";
inline constexpr const char* GarageBack = "GarageBackBtn";

// The settings page ("ShowSunLensFlareCheckbox" is MainMenuBtnsScript's).
inline constexpr const char* LowGraphics = "LowGraphicsBtn";
inline constexpr const char* MediumGraphics = "MediumGraphicsBtn";
inline constexpr const char* HighGraphics = "HighGraphicsBtn";
inline constexpr const char* MusicSlider = "MusicSlider";
inline constexpr const char* MusicDown = "MusicDownBtn";
inline constexpr const char* MusicUp = "MusicUpBtn";
inline constexpr const char* SoundSlider = "SoundSlider";
inline constexpr const char* SoundDown = "SoundDownBtn";
inline constexpr const char* SoundUp = "SoundUpBtn";
inline constexpr const char* SettingsBack = "SettingsBackBtn";
inline constexpr const char* Leaderboard = "LeaderboardBtn";     ///< the local leaderboards
inline constexpr const char* ControlsBtn = "ControlsBtn";        ///< opens the Controls page
inline constexpr const char* RenderScaleBtn = "RenderScaleBtn";  ///< steps the render scale

// The info and privacy pages.
inline constexpr const char* Feedback = "FeedbackBtn";
inline constexpr const char* Twitter = "TwitterBtn";
inline constexpr const char* Facebook = "FacebookBtn";
inline constexpr const char* InfoMoreGames = "InfoMoreGamesBtn";
inline constexpr const char* InfoPrivacy = "InfoPrivacyBtn";
inline constexpr const char* InfoBack = "InfoBackBtn";
inline constexpr const char* PrivacyScrollBar = "PrivacyScrollBar";
inline constexpr const char* PrivacyScrollUp = "PrivacyScrollUpBtn";
inline constexpr const char* PrivacyScrollDown = "PrivacyScrollDownBtn";
inline constexpr const char* OpenPrivacyPolicy = "OpenPrivacyPolicyBtn";
inline constexpr const char* PrivacyBack = "PrivacyBackBtn";

// The rate prompt.
inline constexpr const char* RateUs = "RateUsBtn";
inline constexpr const char* NotNowRateUs = "NotNowRateUsBtn";

}  // namespace game::content::menu_names
