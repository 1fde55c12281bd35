#pragma once

namespace game {

/// Offers the police car to `--trace`: "CarPoolManager" gains policeCarActive (the police car
/// is on the road) and policeCarDistance (its pursuiteDistance, units: refreshed in a pursuit
/// only), both null where the pool has no police car. Call once at start-up.
void RegisterPoliceTraceFields();

}  // namespace game
