#pragma once
// The object layers the crash checks tell things apart by. The numbers are fixed for the
// whole game: the scenes put cars, border walls and trigger volumes on them.

namespace game::crash_layers {

inline constexpr int IgnoreRaycast = 2;  ///< trigger volumes; ray casts never hit them
inline constexpr int Roadside = 9;       ///< road-side objects, the border walls among them
inline constexpr int TrafficCar = 20;    ///< the solid bodies of traffic cars

}  // namespace game::crash_layers
