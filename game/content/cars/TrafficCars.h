#pragma once
// The traffic's car templates: a hatchback, a sedan, an SUV, a van, a pickup and a
// ten-wheeled truck, each in its own shape and colour, for the rider's direction and, as
// "_Oncoming" variants, for the oncoming lanes of the two-way mode.

#include <vector>

#include "engine/core/Prefab.h"
#include "game/content/cars/CarLook.h"
#include "game/traffic/TrafficLanes.h"

namespace game {

/// The six looks, in the order above.
std::vector<CarLook> TrafficCarLooks();

/// Templates of all six looks driving in lanes; with oppositeDirCar the oncoming variants.
std::vector<engine::Prefab> TrafficCarTemplates(const TrafficLanes& lanes, bool oppositeDirCar);

}  // namespace game
