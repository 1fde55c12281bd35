#pragma once
// The pictures of the house ads and the leaderboard panel, drawn as shapes into the sprite
// atlas: a close cross, a motorbike from the side, a road running to the horizon with its
// centre line, a finish flag, a trophy, and one picture for each mode or location an ad
// shows (two-way arrows, a police light, a stopwatch, a cactus, a city skyline).

namespace engine::ui {
class SpriteAtlas;
}

namespace game::content {

inline constexpr const char* kCloseIcon = "svc_close";
inline constexpr const char* kBikeIcon = "svc_bike";
inline constexpr const char* kRoadShape = "svc_road";
inline constexpr const char* kRoadLinesShape = "svc_road_lines";
inline constexpr const char* kFlagIcon = "svc_flag";
inline constexpr const char* kTrophyIcon = "svc_trophy";
inline constexpr const char* kTwoWayIcon = "svc_two_way";
inline constexpr const char* kPoliceIcon = "svc_police";
inline constexpr const char* kStopwatchIcon = "svc_stopwatch";
inline constexpr const char* kCactusIcon = "svc_cactus";
inline constexpr const char* kSkylineIcon = "svc_skyline";

/// Adds them (and the standard shapes) once; they show once the atlas is built.
void AddServiceSprites(engine::ui::SpriteAtlas& atlas);

}  // namespace game::content
