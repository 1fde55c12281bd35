#pragma once
// The roadside's own random source. The actors draw as the rider happens to pass them, so
// drawing from the run's source would shift the traffic and the obstacles of a seeded ride
// with every camel on the way; this one is seeded from the run's seed (`--seed`) and keeps
// the ride's sequence as it is, while a seed still replays the roadside too.

namespace game::scenery_random {

/// A whole number in [minInclusive, maxExclusive).
int Range(int minInclusive, int maxExclusive);
/// A real number in [0, 1].
float Value();

}  // namespace game::scenery_random
