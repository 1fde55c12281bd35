#pragma once
// The time trial's gate over the road at the next checkpoint: two posts beyond the crash
// barriers, a beam across and a chequered banner under it with a green light strip, and the
// checkpoint's sound zone (CheckPointSound) reaching 20 back from the gate along the road, so
// the whoosh comes as the rider rides under it. The gate has no solid collider: it stands
// clear of the road and nothing can hit it.

#include "engine/core/Prefab.h"

namespace game::content {

inline constexpr const char* kCheckpointGateName = "DestinationPoint";

engine::Prefab CheckpointGate();

}  // namespace game::content
