#pragma once
// The city's road at dusk: dark, wet-looking asphalt between concrete kerbs and a low crash
// wall, pavements beyond; its segments in two worlds (downtown towers and a flyover; an avenue
// of shops and a park), its start road and its world generator.

#include <array>
#include <string_view>

#include "engine/core/Prefab.h"
#include "game/content/art/Tuning.h"

namespace game::content {

enum class CitySegmentKind {
    Towers,   ///< tall blocks close to the road
    Flyover,  ///< a concrete flyover across the road between blocks
    Avenue,   ///< low shops with neon signs
    Park,     ///< trees behind a fence, blocks far back
};

inline constexpr std::array<CitySegmentKind, 4> kCitySegmentKinds{
    CitySegmentKind::Towers, CitySegmentKind::Flyover, CitySegmentKind::Avenue,
    CitySegmentKind::Park};

inline constexpr const char* kCityStartRoadName = "RoadStraightCity_Start";
inline constexpr const char* kCityWorldManagerName = "WorldManagerCity";

/// The template's name, "CitySegment_Towers" and so on.
std::string_view CitySegmentName(CitySegmentKind kind);
engine::Prefab CitySegment(CitySegmentKind kind, const HighwayTuning& highway);
engine::Prefab CityStartRoad(const HighwayTuning& highway);
engine::Prefab CityWorldManager(const HighwayTuning& highway);

}  // namespace game::content
