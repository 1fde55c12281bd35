#include "game/ride/CameraTumble.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void CameraTumble::Throw(const glm::vec3& throwVelocity) {
    const glm::vec3 across = glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), throwVelocity);
    // Thrown straight up or not at all: it turns about its own right.
    axis = glm::length(across) > 1e-4f ? glm::normalize(across) : transform().right();
    degreesPerSecond = std::clamp(glm::length(throwVelocity) * kDegreesPerThrowSpeed,
                                  kMinDegreesPerSecond, kMaxDegreesPerSecond);
    SetEnabled(true);
}

void CameraTumble::FixedUpdate() {
    transform().Rotate(axis, degreesPerSecond * engine::Time::deltaTime(), engine::Space::World);
}

void CameraTumble::OnCollisionEnter(const engine::Collision&) {
    SetEnabled(false);
}

}  // namespace game
