#pragma once
// The highway's road segments: straight stretches of one length, each a TrackObject with its
// enter trigger, exit trigger and NextTrackRefPoint, the road itself and its own roadside.
// The generator clones them into its pools and places one after another.

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Prefab.h"
#include "game/content/art/Tuning.h"

namespace game::content {

enum class HighwaySegmentKind {
    Woods,     ///< pine woods close to the barriers
    Signs,     ///< a sign gantry, speed signs and lamp posts
    Overpass,  ///< another road bridges the highway
    Farmland,  ///< fields, farm houses and a billboard
};

inline constexpr std::array<HighwaySegmentKind, 4> kHighwaySegmentKinds{
    HighwaySegmentKind::Woods, HighwaySegmentKind::Signs, HighwaySegmentKind::Overpass,
    HighwaySegmentKind::Farmland};

/// The template's name, "HighwaySegment_Woods" and so on.
std::string_view HighwaySegmentName(HighwaySegmentKind kind);

/// The template of a kind. notFollowedBy: template indices of its world that may not come
/// right after it.
engine::Prefab HighwaySegment(HighwaySegmentKind kind, const HighwayTuning& highway,
                              std::vector<int> notFollowedBy = {});

}  // namespace game::content
