#pragma once
// The object layers of the content besides the fixed ones the crash checks name
// (game/ride/CrashLayers.h), and the ray masks built from them.

#include <cstdint>

#include "game/ride/CrashLayers.h"

namespace game::content::layers {

/// The rider's own bike and body: drawn by the rider's camera, left out of the mirrors'.
inline constexpr int RiderModel = 8;
/// The time trial's ghost bike: no collider, so nothing meets it, and drawn in every view.
inline constexpr int Ghost = 21;

constexpr std::uint32_t Mask(int layer) {
    return 1u << layer;
}

/// What the rider's rays stop at: cars, roadside objects and the border walls.
inline constexpr std::uint32_t EnemyAndWall =
    Mask(crash_layers::Roadside) | Mask(crash_layers::TrafficCar);

}  // namespace game::content::layers
