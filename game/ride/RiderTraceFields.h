#pragma once

namespace game {

/// Offers the rider's state to `--trace` under "PlayerControls": game state, speeds, gear,
/// revs, distance, world position (x, y, z), lateral offset and limits, the drift, what
/// ended the ride ("crashCause", null while riding), the stored "GameOverType", the wheelie
/// ("rearUpCharge", "isRearUpActive") and the rider camera ("cameraLocalPosition" as
/// [x, y, z], "fieldOfView" in degrees).
/// Call once at start-up.
void RegisterRiderTraceFields();

}  // namespace game
