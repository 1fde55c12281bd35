#pragma once
// The highway's start road, "RoadStraightHighway_Start": the stretch the rider starts on. Its
// SendSignal asks the generator for the first segment at once (the start road is shorter than
// the signal distance), so the road runs on into the fog from the first frame.
//
// The start road also leaves the road like a segment does: its TrackObject (which never asks
// for a successor: that is SendSignal's job) switches it off 5 s after the rider has passed
// its exit, so that the scene shift back to the origin never brings the rider onto it again.

#include "engine/core/Prefab.h"
#include "game/content/art/Tuning.h"

namespace game::content {

inline constexpr const char* kHighwayStartRoadName = "RoadStraightHighway_Start";

engine::Prefab HighwayStartRoad(const HighwayTuning& highway);

}  // namespace game::content
