#pragma once

namespace game {

/// Offers the rider's state to `--trace` under "PlayerControls": game state, speeds, gear,
/// revs, distance, world position (x, y, z), lateral offset and limits, and the drift.
/// Call once at start-up.
void RegisterRiderTraceFields();

}  // namespace game
