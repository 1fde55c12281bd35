#pragma once
// Spins the police car's four wheels with its speed, each physics step while the rider
// plays, by the traffic cars' rule (WheelRotation). At the lowest graphics quality they stand.

#include "engine/core/Component.h"
#include "game/traffic/RotDuration.h"

namespace engine {
class Transform;
}

namespace game {

class CarsObstaclesMovementPolice;

class WheelRotationPolice : public engine::Component {
  public:
    float speed = 10.0f;  ///< spin rate now (degrees/s)
    engine::Transform* frontLeftWheel = nullptr;
    engine::Transform* frontRightWheel = nullptr;
    engine::Transform* rearLeftWheel = nullptr;
    engine::Transform* rearRightWheel = nullptr;
    bool allowWheelRot = true;                 ///< cleared at start at the lowest graphics quality
    RotDuration rotDuration = RotDuration::X;  ///< the wheels' spin axis
    CarsObstaclesMovementPolice* carsObstaclesMovement = nullptr;  ///< the police car's driver

    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game
