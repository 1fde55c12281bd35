#pragma once

#include <glm/vec3.hpp>

namespace engine {

class Collider;

/// One point where two solid colliders touch, seen from the receiving collider.
struct ContactPoint {
    glm::vec3 point{0.0f};    ///< world position, halfway between the two surfaces (m)
    glm::vec3 normal{0.0f};   ///< unit world direction from the other collider towards this one
    float separation = 0.0f;  ///< distance between the surfaces; negative while they overlap (m)
    Collider* thisCollider = nullptr;   ///< the receiving collider
    Collider* otherCollider = nullptr;  ///< the collider touched
};

}  // namespace engine
