#pragma once
// The time trial's ghost: the rider's own motorbike and rider, see-through and tinted pale
// blue, on the ghost layer with no collider, so it rides through the traffic and the rider
// touching nothing. Its origin is on the road between the wheels and it faces +z as every
// bike model does; TimeTrialSplits turns it along its line.

#include <string_view>

#include "engine/core/Prefab.h"

namespace game::content {

inline constexpr const char* kGhostBikeName = "TimeTrialGhost";

engine::Prefab GhostBike(std::string_view motorbikeName);

}  // namespace game::content
