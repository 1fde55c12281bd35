#pragma once
// The trigger volume in front of the police car: the ordinary front trigger's report (the
// rider right in front, the nearest car ahead and its speed, FrontTriggerReport.h), with two
// differences. A car's speed is always read from its ordinary driver, and every physics step
// the cars that went back to the pool without leaving the volume are dropped, so a switched
// off car never holds the police car back.

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class CarsObstaclesMovementPolice;

class CarFrontCollTrigerPolice : public engine::Component {
  public:
    CarsObstaclesMovementPolice* carsObstaclesMovement = nullptr;  ///< the police car
    std::vector<engine::GameObject*> triggeredCars;                ///< cars inside, each once

    void Awake() override;
    /// Reports the nearest car ahead to the police car.
    void Update() override;
    /// Drops the listed cars that are no longer on the road.
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    /// Drops every listed car that is no longer active.
    void CheckDeactivatedCars();
};

}  // namespace game
