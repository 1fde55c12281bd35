#pragma once

#include <glm/vec3.hpp>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

/// The nearest collider a ray met.
struct RaycastHit {
    Collider* collider = nullptr;      ///< the collider hit
    GameObject* gameObject = nullptr;  ///< the object owning that collider
    Rigidbody* rigidbody = nullptr;    ///< its body; nullptr when the collider is static
    float distance = 0.0f;             ///< from the ray's origin to the hit point (m)
    glm::vec3 point{0.0f};             ///< world position of the hit (m)
    glm::vec3 normal{0.0f};            ///< unit world surface normal at the hit, facing the ray
};

}  // namespace engine
