#pragma once
// The names the game's parts meet by: modes, locations and motorbikes as the selection keys
// store them, and the object names and tags components find each other by. Every component
// compares against these exact strings.

#include <array>
#include <string_view>

namespace game {

namespace mode {
inline constexpr std::string_view OneWayMode = "OneWayMode";
inline constexpr std::string_view TwoWayMode = "TwoWayMode";
inline constexpr std::string_view PolicePursuitMode = "PolicePursuitMode";
inline constexpr std::string_view TimeTrialMode = "TimeTrialMode";
}  // namespace mode

namespace location {
inline constexpr std::string_view Highway = "Highway";
inline constexpr std::string_view Desert = "Desert";
inline constexpr std::string_view City = "City";
}  // namespace location

namespace motorbike {
inline constexpr std::string_view SUZUKIDR200S = "SUZUKIDR200S";  ///< the free starting bike
inline constexpr std::string_view BMW1100R = "BMW1100R";
inline constexpr std::string_view YamahaYZF750R = "YamahaYZF750R";
inline constexpr std::string_view HarleyDavidsonNR = "HarleyDavidsonNR";
}  // namespace motorbike

/// The scenes that components load by name.
namespace scene_name {
inline constexpr std::string_view Game = "Game";
inline constexpr std::string_view MainMenu = "MainMenu";
/// The start-up chain: the first scene makes the services and loads the splash, the splash
/// (the passing motorbike) loads the main menu.
inline constexpr std::string_view StartUp = "StartUp";
inline constexpr std::string_view Splash = "Splash";
/// The four motorbikes in turn on the showcase stand, for trailers and screenshots.
inline constexpr std::string_view Promo = "Promo";
}  // namespace scene_name

/// Scene objects that components find by name.
namespace object_name {
inline constexpr std::string_view Player = "Player";                 ///< the rider
inline constexpr std::string_view GuiController = "GUI_CONTROLLER";  ///< the in-game HUD
inline constexpr std::string_view GuiManager = "GUIManager";         ///< the in-game manager
inline constexpr std::string_view PoolManager = "PoolManager";       ///< the traffic pool
inline constexpr std::string_view PoliceCar = "Car_Police";
inline constexpr std::string_view TimeTrialController = "TimeTrialController";
inline constexpr std::string_view MainMenuController = "MainMenuController";
inline constexpr std::string_view BgMusic = "BgMusic";  ///< the ride's music
/// Drops the graphics quality when the ride's first seconds run slow.
inline constexpr std::string_view QualityFallback = "QualityFallback";
/// The save file's keeper, made once by the start-up chain and kept through every scene.
inline constexpr std::string_view SaveFileKeeper = "CheckForSavedPlayerData";
/// The main menu's music player, whose volume the music slider sets.
inline constexpr std::string_view MenuMusic = "AudioSource";
/// The ad controller, when the game has one; the menu hides its banner and quits through it.
inline constexpr std::string_view AdMobController = "_AdMobController";
// The services, made once on the way to the main menu and kept through every scene.
inline constexpr std::string_view RemoteConfigCtrl = "RemoteConfigCtrl";  ///< the remote switch
inline constexpr std::string_view ImageAdsManager = "ImageAdsManager";    ///< the mobile ads
inline constexpr std::string_view VideoAdsManager = "VideoAdsManager";    ///< the video ads
/// The leaderboard's object, as its buttons find it; the leaderboard itself is its child
/// GooglePlayServices, as the main menu and the game-over screen find it.
inline constexpr std::string_view GPServicesController = "my_GPServicesController";
inline constexpr std::string_view GooglePlayServices = "my_GooglePlayServices";
inline constexpr std::string_view InternetConnection = "InternetConnection";  ///< the probe
inline constexpr std::string_view TimeTrackingAnalytics = "TimeTrackingAnalytics";
}  // namespace object_name

/// Children that components find under an object they found by name or tag.
namespace child_name {
/// Under the object tagged "Road": the point ahead that the rider steers by.
inline constexpr std::string_view TargetDirection = "TargetDirection";
/// Under "Player": the bike model with the rider's camera.
inline constexpr std::string_view BikeAndCamera = "BikeAndCamera";
/// Under BikeAndCamera: the bike model, which the traffic measures its distance to.
inline constexpr std::string_view BikeSkin = "BikeSkin";
/// BikeSkin as a path from "Player".
inline constexpr std::string_view BikeSkinPath = "BikeAndCamera/BikeSkin";
static_assert(BikeSkinPath.size() == BikeAndCamera.size() + 1 + BikeSkin.size() &&
                  BikeSkinPath.starts_with(BikeAndCamera) && BikeSkinPath.ends_with(BikeSkin),
              "BikeSkinPath goes through BikeAndCamera to BikeSkin");
}  // namespace child_name

/// Tags that components find objects by or compare against.
namespace tag {
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view Car = "Car";
inline constexpr std::string_view Border = "Border";            ///< the road's border walls
inline constexpr std::string_view Road = "Road";                ///< the road's reference point
inline constexpr std::string_view GameManager = "GameManager";  ///< the road world generator
inline constexpr std::string_view PoolManager = "PoolManager";  ///< the shared prop pools
inline constexpr std::string_view MainCamera = "MainCamera";
/// A roadside prop shown only above the lowest graphics setting (Randomizator).
inline constexpr std::string_view HighEndVideoSettingsElmnt = "HighEndVideoSettingsElmnt";
}  // namespace tag

/// The modes in index order: the position of a name is its mode index.
inline constexpr std::array<std::string_view, 4> kModeNames{
    mode::OneWayMode, mode::TwoWayMode, mode::PolicePursuitMode, mode::TimeTrialMode};
inline constexpr std::array<std::string_view, 3> kLocationNames{location::Highway, location::Desert,
                                                                location::City};
/// The motorbikes in garage order (garage positions 1 to 4).
inline constexpr std::array<std::string_view, 4> kMotorbikeNames{
    motorbike::SUZUKIDR200S, motorbike::BMW1100R, motorbike::YamahaYZF750R,
    motorbike::HarleyDavidsonNR};

/// 0 one-way, 1 two-way, 2 police pursuit, 3 time trial; 0 for any other or an empty name,
/// so that an unknown mode plays as one-way traffic.
int ModeIndex(std::string_view modeName);

bool IsModeName(std::string_view name);
bool IsLocationName(std::string_view name);
bool IsMotorbikeName(std::string_view name);

}  // namespace game
