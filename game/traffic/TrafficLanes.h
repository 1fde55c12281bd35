#pragma once
// The road's four traffic lanes as x positions in the traffic pool's frame, which shares the
// world's x. Lanes 0 and 1 (negative x, the rider's right) always carry traffic in the
// rider's direction; lanes 2 and 3 carry the oncoming traffic of the two-way mode. A car's
// lane is recognised by the whole-number part of its x, so the four values must differ there.

#include <array>

namespace game {

using TrafficLanes = std::array<float, 4>;

/// The first lane, in index order, whose whole-number part (truncated toward zero) equals
/// that of x; -1 when none does, as for a car between two lanes.
int LaneIndexOf(const TrafficLanes& lanes, float x);

/// The lane whose centre lies nearest x (the lower index on a tie).
int NearestLane(const TrafficLanes& lanes, float x);

}  // namespace game
