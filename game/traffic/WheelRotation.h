#pragma once
// Spins the four wheels of a traffic car with the car's speed, each physics step while the
// rider plays. At the lowest graphics quality the wheels stand still.

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "game/traffic/RotDuration.h"

namespace engine {
class Transform;
}

namespace game {

class CarsObstaclesMovement;

class WheelRotation : public engine::Component {
  public:
    /// Degrees of spin per unit of the car's speed, per second.
    static constexpr float kDegreesPerSpeed = 60.0f;

    float speed = 10.0f;  ///< spin rate now (degrees/s)
    engine::Transform* frontLeftWheel = nullptr;
    engine::Transform* frontRightWheel = nullptr;
    engine::Transform* rearLeftWheel = nullptr;
    engine::Transform* rearRightWheel = nullptr;
    bool allowWheelRot = true;                 ///< cleared at start at the lowest graphics quality
    RotDuration rotDuration = RotDuration::X;  ///< the wheels' spin axis
    CarsObstaclesMovement* carsObstaclesMovement = nullptr;  ///< the car's driver

    void Start() override;
    void FixedUpdate() override;

  protected:
    bool RiderPlaying() const;
    /// The own-frame axis for rotDuration, or zero for none; xAxis is the one used for X.
    glm::vec3 SpinAxis(const glm::vec3& xAxis) const;
};

}  // namespace game
