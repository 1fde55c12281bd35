#pragma once
// Every key the game keeps in the settings store, with its type and the value a reader gets
// while it is missing. The first-run values are written by the component that owns the key
// (the main menu writes most of them at its start); what each component does with a key is
// told in that component. Keys are case-sensitive and spelt as the shipped game stores them,
// misspellings included ("CurGamenMode"), so that existing stores keep working.

#include <string>
#include <string_view>

#include "game/core/SettingKey.h"

namespace game::keys {

// Selection: one of the shared names of GameNames.h.
inline const StringKey CurGamenMode{"CurGamenMode"};  ///< selected mode; menu writes "OneWayMode"
inline const StringKey CurLocationMode{
    "CurLocationMode"};  ///< selected location; menu writes "Highway"
inline const StringKey MotorbikeName{
    "MotorbikeName"};  ///< selected bike; menu writes "SUZUKIDR200S"

// Player settings.
inline const IntKey GraphicsSettings{
    "GraphicsSettings"};  ///< 0 low, 1 medium, 2 high; menu writes 1
inline const IntKey ShowSunLensFlare{
    "ShowSunLensFlare"};  ///< 1 shows the sun flare (quality 2 only)
/// The world's render scale in percent, 50 to 100; 0 or missing: the frame rate chooses it.
inline const IntKey RenderScale{"RenderScale"};
inline const FloatKey MusicSettings{"MusicSettings"};        ///< music volume 0..1; menu writes 1
inline const FloatKey SoundVolSettings{"SoundVolSettings"};  ///< effects volume 0..1; menu writes 1
inline const IntKey ControlType{"ControlType"};              ///< written 0; steering is always tilt
inline const FloatKey HandlingRatio{"HandlingRatio"};        ///< never written; no ride uses it
inline const IntKey Effects{"Effects"};        ///< effects toggle 0/1; nothing reads it
inline const FloatKey FirstTime{"FirstTime"};  ///< written 1 with "ControlType"

// Controls: the game's own keys (the README lists them), read when the program starts and
// written as the player changes them on the Controls page. Sensitivities are 0..10, dead
// zones 0..1, angles degrees -90..90; a value outside its range is logged and the default used.
inline const FloatKey DesktopTiltSensitivity{
    "DesktopTiltSensitivity"};  ///< sticks and the mouse without their own; default 1
inline const FloatKey DesktopTiltDeadZone{
    "DesktopTiltDeadZone"};                                ///< pads without their own; default 0.2
inline const IntKey DesktopMouseTilt{"DesktopMouseTilt"};  ///< 1: the mouse steers
inline const FloatKey ControlsKeySensitivity{"ControlsKeySensitivity"};  ///< key ramp; default 1
inline const FloatKey ControlsMouseSensitivity{"ControlsMouseSensitivity"};
inline const FloatKey ControlsMouseDeadZone{"ControlsMouseDeadZone"};          ///< default 0
inline const FloatKey ControlsSensorSensitivity{"ControlsSensorSensitivity"};  ///< default 1
inline const FloatKey ControlsSensorDeadZone{"ControlsSensorDeadZone"};        ///< default 0
inline const IntKey ControlsTiltCurve{"ControlsTiltCurve"};            ///< 0 linear, 1 progressive
inline const IntKey ControlsInvertSteering{"ControlsInvertSteering"};  ///< 1: sticks, mouse, sensor
/// 1: a motion sensor steers; missing: only where it is the only steering (phone, browser).
inline const IntKey ControlsSensorSteering{"ControlsSensorSteering"};
inline const FloatKey ControlsSensorNeutralAngle{"ControlsSensorNeutralAngle"};    ///< default 0
inline const FloatKey ControlsSensorFullTiltAngle{"ControlsSensorFullTiltAngle"};  ///< default 60
inline const IntKey ControlsRumble{"ControlsRumble", 1};  ///< 0 turns the pads' rumble off
/// A gamepad's own steering, by its SDL GUID (32 hex digits).
FloatKey ControlsPadSensitivityKey(std::string_view guid);
FloatKey ControlsPadDeadZoneKey(std::string_view guid);
/// One binding of a ride action ("Throttle", "SteerLeft"...): slots 1 and 2 keys, 3 and 4
/// gamepad buttons or axes. A key's name ("Up", "Gamepad A"), "None" for a cleared slot;
/// missing: the default.
StringKey ControlsBindingKey(std::string_view action, int slot);

// Ride counters: a ride's totals, handed from the score to the game-over screen and back
// into the game scene on a continue. All five are reset to 0 together.
inline const IntKey CurScore{"CurScore"};
inline const FloatKey Distance{"Distance"};
inline const FloatKey OppositeDirTime{"OppositeDirTime"};      ///< seconds in the oncoming lanes
inline const FloatKey PolicePursuitTime{"PolicePursuitTime"};  ///< seconds under pursuit
inline const IntKey CloseOvertakes{"CloseOvertakes"};          ///< raised by one per close pass
/// Zeroes the five ride counters, as a fresh ride's start does.
void ResetRideCounters();

/// The player's first-run values that a ride needs, written where missing: 3500 money, the
/// first motorbike owned, medium graphics, full music and sound volumes. The main menu's start
/// writes them; a ride started straight from the command line writes them too, so a fresh
/// data folder does not ride in silence. The ride's choices are RideChoices' to fill.
void WriteMissingFirstRunValues();

// Money, ownership and unlocking.
inline const IntKey TotalMoney{"TotalMoney"};  ///< menu writes 3500 on first run
inline const IntKey IsSuzukiDR200SAlreadyBought{"IsSuzukiDR200SAlreadyBought"};
inline const IntKey IsBMW1100RAlreadyBought{"IsBMW1100RAlreadyBought"};  ///< owned while it exists
inline const IntKey IsYamahaYZF750RAlreadyBought{"IsYamahaYZF750RAlreadyBought"};
inline const IntKey IsHarleyDavidsonNRAlreadyBought{"IsHarleyDavidsonNRAlreadyBought"};
inline const IntKey IsDesertUnlocked{"IsDesertUnlocked"};
inline const IntKey IsCityUnlocked{"IsCityUnlocked"};
inline const IntKey IsMiamiUnlocked{"IsMiamiUnlocked"};  ///< mirrored with the save file only
inline const IntKey BestScore_OneWay{"BestScore_OneWay"};
inline const IntKey BestScore_TwoWays{"BestScore_TwoWays"};
inline const IntKey BestScore_PolicePursuit{"BestScore_PolicePursuit"};
inline const IntKey BestScore_TimeTrial{"BestScore_TimeTrial"};
inline const IntKey SavedWingsAttempts{"SavedWingsAttempts"};  ///< wings power-ups held
inline const IntKey SavedCrownAttempts{"SavedCrownAttempts"};  ///< crown power-ups held
inline const IntKey TotalMeat{"TotalMeat"};                    ///< meat collected in all rides
inline const IntKey BestScore_Jungle{"BestScore_Jungle"};      ///< kept equal to the save file
inline const IntKey BestScore_Desert{"BestScore_Desert"};
inline const IntKey BestScore_Miami{"BestScore_Miami"};
inline const FloatKey MoneyAvailable{"MoneyAvailable"};  ///< the item store's balance

/// 1 while the store item is owned; the item's scene-set ObjectId forms the key.
IntKey StoreItemBoughtKey(int objectId);
/// Units held of an exhaustible store item.
IntKey StoreItemUnitsKey(int objectId);
/// 1 when the achievement at this index of the achievement list is completed.
IntKey AchievementKey(const std::string& title, int index);

// Challenge marks: missing (0) until the challenge is reached, then 1.
inline const IntKey COLLECT_1000_MEAT_CHALLENGETICK{"COLLECT_1000_MEAT_CHALLENGETICK"};
inline const IntKey COLLECT_5000_MEAT_CHALLENGETICK{"COLLECT_5000_MEAT_CHALLENGETICK"};
inline const IntKey COLLECT_10000_MEAT_CHALLENGETICK{"COLLECT_10000_MEAT_CHALLENGETICK"};
inline const IntKey COLLECT_50000_MEAT_CHALLENGETICK{"COLLECT_50000_MEAT_CHALLENGETICK"};
inline const IntKey COLLECT_100000_MEAT_CHALLENGETICK{"COLLECT_100000_MEAT_CHALLENGETICK"};
inline const IntKey COLLECT_1000000_MEAT_CHALLENGETICK{"COLLECT_1000000_MEAT_CHALLENGETICK"};
inline const IntKey COLLECT_5_WINGS_CHALLENGETICK{"COLLECT_5_WINGS_CHALLENGETICK"};
inline const IntKey COLLECT_10_WINGS_CHALLENGETICK{"COLLECT_10_WINGS_CHALLENGETICK"};
inline const IntKey COLLECT_15_WINGS_CHALLENGETICK{"COLLECT_15_WINGS_CHALLENGETICK"};
inline const IntKey COLLECT_20_WINGS_CHALLENGETICK{"COLLECT_20_WINGS_CHALLENGETICK"};
inline const IntKey COLLECT_25_WINGS_CHALLENGETICK{"COLLECT_25_WINGS_CHALLENGETICK"};
inline const IntKey COLLECT_5_CROWNS_CHALLENGETICK{"COLLECT_5_CROWNS_CHALLENGETICK"};
inline const IntKey COLLECT_10_CROWNS_CHALLENGETICK{"COLLECT_10_CROWNS_CHALLENGETICK"};
inline const IntKey COLLECT_15_CROWNS_CHALLENGETICK{"COLLECT_15_CROWNS_CHALLENGETICK"};
inline const IntKey COLLECT_20_CROWNS_CHALLENGETICK{"COLLECT_20_CROWNS_CHALLENGETICK"};
inline const IntKey COLLECT_25_CROWNS_CHALLENGETICK{"COLLECT_25_CROWNS_CHALLENGETICK"};
inline const IntKey RUN_1000_METERS_CHALLENGETICK{"RUN_1000_METERS_CHALLENGETICK"};
inline const IntKey RUN_5000_METERS_CHALLENGETICK{"RUN_5000_METERS_CHALLENGETICK"};
inline const IntKey RUN_10000_METERS_CHALLENGETICK{"RUN_10000_METERS_CHALLENGETICK"};
inline const IntKey RUN_50000_METERS_CHALLENGETICK{"RUN_50000_METERS_CHALLENGETICK"};
inline const IntKey RUN_100000_METERS_CHALLENGETICK{"RUN_100000_METERS_CHALLENGETICK"};
inline const IntKey RUN_1000000_METERS_CHALLENGETICK{"RUN_1000000_METERS_CHALLENGETICK"};

// Menu flow and prompts.
inline const IntKey NumOfPlayings{"NumOfPlayings"};  ///< main-menu starts, first written 1
inline const IntKey NextRateUsPopupShowing{"NextRateUsPopupShowing"};  ///< menu writes 4
inline const IntKey RateUsWasPressed{"RateUsWasPressed"};    ///< its presence stops the prompt
inline const IntKey AllowShowTutorial{"AllowShowTutorial"};  ///< its presence hides the tutorial
inline const IntKey AllowPlayJungle{"AllowPlayJungle"};      ///< 1: the ride starts by itself
inline const IntKey AllowStartBtnJungle{"AllowStartBtnJungle"};  ///< never written
inline const StringKey GameOverType{"GameOverType"};   ///< obstacle class that ended the ride
inline const FloatKey StartGameTime{"StartGameTime"};  ///< game clock at the menu's analytics start
/// Meat counter state; its reader counts from 1 while it is missing.
inline const IntKey HundredsCount{"HundredsCount", 1};
inline const IntKey Multiplier{"Multiplier"};  ///< meat multiplier at death; nothing reads it
inline const IntKey GPSConnectionAllowed{"GPSConnectionAllowed"};  ///< only its presence is asked

// The services.
/// The last remote settings that parsed, as a JSON object: what a run whose settings file is
/// damaged falls back on.
inline const StringKey RemoteConfigCache{"RemoteConfigCache"};
/// The local leaderboard of each mode: its top ten rides as a JSON array.
inline const StringKey Leaderboard_OneWay{"Leaderboard_OneWay"};
inline const StringKey Leaderboard_TwoWays{"Leaderboard_TwoWays"};
inline const StringKey Leaderboard_PolicePursuit{"Leaderboard_PolicePursuit"};
inline const StringKey Leaderboard_TimeTrial{"Leaderboard_TimeTrial"};

}  // namespace game::keys
