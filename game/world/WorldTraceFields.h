#pragma once

namespace game {

/// Offers the road world generator's state to `--trace`: the world being placed, the run's
/// progress and the number of segments on the road.
void RegisterWorldTraceFields();

}  // namespace game
