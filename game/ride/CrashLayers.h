#pragma once
// The object layers the crash checks tell things apart by. The numbers are fixed for the
// whole game: the scenes put cars, border walls and trigger volumes on them.
namespace game::crash_layers {
inline constexpr int IgnoreRaycast = 2;  ///< trigger volumes; ray casts never hit them
inline constexpr int Roadside = 9;       ///< road-side objects, the border walls among them
inline constexpr int TrafficCar = 20;    ///< the solid bodies of traffic cars
/// The road surface under the asphalt: only the crash camera lands on it. The bike and the
/// cars ride on it without touching it, which would cost a contact each every step.
inline constexpr int Ground = 10;
/// The rider's camera, a falling body of its own once thrown in a crash.
inline constexpr int CrashCamera = 11;

/// Keeps every layer but the crash camera's out of contact with the ground.
void KeepGroundForTheCrashCamera();
}  // namespace game::crash_layers
