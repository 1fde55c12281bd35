#pragma once
// Turning a car's wheels about their own axes, shared by the traffic cars' wheel spin
// (WheelRotation, WheelRotationSemiTruck) and the police car's (WheelRotationPolice).

#include <initializer_list>

#include <glm/vec3.hpp>

#include "game/traffic/RotDuration.h"

namespace engine {
class Transform;
}

namespace game {

/// The own-frame axis for rotDuration: xAxis for X, up for Y, forward for Z.
glm::vec3 WheelSpinAxis(RotDuration rotDuration, const glm::vec3& xAxis);

/// Turns each wheel about axis in its own frame by degrees; a zero axis turns nothing.
void SpinWheels(std::initializer_list<engine::Transform*> wheels, const glm::vec3& axis,
                float degrees);

}  // namespace game
