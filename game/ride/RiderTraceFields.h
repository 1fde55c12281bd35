#pragma once

namespace game {

/// Offers the rider's state to `--trace` under "PlayerControls": game state, speeds, gear,
/// revs, distance, world position (x, y, z), lateral offset and limits, the drift, what
/// ended the ride ("crashCause", null while riding) and the stored "GameOverType".
/// Call once at start-up.
void RegisterRiderTraceFields();

}  // namespace game
