#pragma once
// Puts the traffic into the game scene: the car pool object "PoolManager" with the car
// templates for the selected mode, and the spawn and deactivation zones on the rider, sized
// as TrafficLayout.h explains. Both take the road's four lane centres (for the highway its
// tuned laneCenters).

#include "engine/core/Prefab.h"
#include "game/traffic/TrafficLanes.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class CarObstaclesDeactivator;
class CarObstaclesGenerator;

struct TrafficZones {
    CarObstaclesGenerator* spawner = nullptr;
    CarObstaclesDeactivator* front = nullptr;
    CarObstaclesDeactivator* rear = nullptr;
};

/// The pool object "PoolManager" at the origin, unturned. The two-way mode pools the
/// oncoming variants as well. pursuitCar is the police car's template, the pool's last
/// entry; the pool drops that entry outside the pursuit mode, so it may be empty there, and
/// without it the pursuit mode pools the ordinary cars only.
engine::GameObject* BuildCarPool(const TrafficLanes& lanes, const engine::Prefab& pursuitCar,
                                 engine::Transform* parent = nullptr);

/// The spawn zone and the front and rear deactivation zones as children of the rider.
TrafficZones AttachTrafficZones(engine::GameObject& rider, const TrafficLanes& lanes);

}  // namespace game
