#pragma once
// The desert's road: warm pale asphalt with worn cream lines, a low sand berm with white
// marker posts as the border, sand beyond; its segments in two worlds (the open dunes with
// mesas and rock arches; the canyon and the oasis), its start road and its world generator.

#include <array>
#include <string_view>

#include "engine/core/Prefab.h"
#include "game/content/art/Tuning.h"

namespace game::content {

enum class DesertSegmentKind {
    Dunes,     ///< open sand, dunes, cacti, mesas far out
    Mesas,     ///< mesas close by, boulders
    RockArch,  ///< a rock arch over the road
    Canyon,    ///< tall rock walls close to the road
    Oasis,     ///< a pool ringed with palms
};

inline constexpr std::array<DesertSegmentKind, 5> kDesertSegmentKinds{
    DesertSegmentKind::Dunes, DesertSegmentKind::Mesas, DesertSegmentKind::RockArch,
    DesertSegmentKind::Canyon, DesertSegmentKind::Oasis};

inline constexpr const char* kDesertStartRoadName = "RoadStraightDesert_Start";
inline constexpr const char* kDesertWorldManagerName = "WorldManagerDesert";

/// The template's name, "DesertSegment_Dunes" and so on.
std::string_view DesertSegmentName(DesertSegmentKind kind);
engine::Prefab DesertSegment(DesertSegmentKind kind, const HighwayTuning& highway);
engine::Prefab DesertStartRoad(const HighwayTuning& highway);
engine::Prefab DesertWorldManager(const HighwayTuning& highway);

}  // namespace game::content
