#pragma once
// The highway's tunnel segment: a TrackObject like every highway segment (enter and exit
// triggers, NextTrackRefPoint, the road with its barriers and reference point) with the road
// running through a tunnel from end to end. Inside it a trigger volume switches the bike's
// tunnel lights (TonnelTriggerController) and the engine echoes off the walls (a reverb zone
// with the Tunnel preset); lamps along the ceiling light the road.

#include <string_view>
#include <vector>

#include "engine/core/Prefab.h"
#include "game/content/art/Tuning.h"
#include "game/world/Tracks.h"

namespace game::content {

inline constexpr std::string_view kTunnelSegmentName = "HighwaySegment_Tunnel";
/// The lamps' point lights, one every this many units along the tube.
inline constexpr float kTunnelLightSpacing = 40.0f;

/// The tunnel's template. notFollowedBy: template indices of its world that may not come
/// right after it.
engine::Prefab TunnelSegment(const HighwayTuning& highway, std::vector<int> notFollowedBy = {});

/// The tunnel as an entry of a highway world's track list, to be appended at indexInWorld:
/// it never follows itself, so the road comes out into daylight between two tunnels.
Tracks TunnelTrack(const HighwayTuning& highway, int indexInWorld, float probability);

}  // namespace game::content
