#pragma once
// The police car "Car_Police", the traffic pool's last entry in the pursuit mode. Its tree is
// a traffic car's (CarBuilder.h) driven by CarsObstaclesMovementPolice, with its own front
// and side triggers and wheel spin, and in the full template also:
//   Siren            the looping wail, placed in the world with its doppler shift
//   Radio            the siren's start and the radio voices, heard as they are
//   SireneLights     under CarSkin: the light bar's lit red and blue lamps, each with a light
//                    that colours the road around the car at night and in tunnels
//   PursuitZone      a trigger volume (layer 2) over the car's lane and the neighbouring ones,
//                    with PoliceCarController: a rider passing through it fast starts a pursuit

#include <glm/vec3.hpp>

#include "engine/core/Prefab.h"
#include "game/traffic/TrafficLanes.h"

namespace game::content {

/// The pursuit zone around the car: 9 to either side reaches a rider passing in the next
/// lane, and it covers the car's length with a little to spare.
inline constexpr glm::vec3 kPursuitZoneSize{18.0f, 3.0f, 9.0f};
/// Reach of the light bar's lights on the road (units).
inline constexpr float kSirenLightRange = 22.0f;

/// The whole police car, pursuit and all.
engine::Prefab PoliceCarTemplate(const TrafficLanes& lanes);
/// The police car as the traffic drives it, without its pursuit (no siren, no lit lamps, no
/// pursuit zone): what the chase's rules need.
engine::Prefab PoliceTrafficCarTemplate(const TrafficLanes& lanes);

}  // namespace game::content
