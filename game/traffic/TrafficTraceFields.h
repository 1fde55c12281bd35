#pragma once

namespace game {

/// Offers the traffic to `--trace`: under "CarPoolManager" the number of cars on the road
/// ("activeCars"); under "CarObstaclesGenerator" the distance along the road from the rider
/// to the nearest car ahead in the rider's lane ("nearestCarAhead", null when there is
/// none). Call once at start-up.
void RegisterTrafficTraceFields();

}  // namespace game
