#pragma once

#include <array>
#include <cstddef>
#include <span>

#include <glm/vec3.hpp>

#include "engine/physics/ContactPoint.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

/// What OnCollisionEnter/Stay/Exit receive: the other side of a solid contact. Valid only
/// during the callback.
struct Collision {
    static constexpr int kMaxContacts = 4;

    Collider* collider = nullptr;      ///< the other collider
    GameObject* gameObject = nullptr;  ///< the object owning the other collider
    Rigidbody* rigidbody = nullptr;    ///< the other collider's body; nullptr when it is static
    glm::vec3 relativeVelocity{0.0f};  ///< other's velocity minus this one's, at the step (m/s)
    std::array<ContactPoint, kMaxContacts> contactPoints{};  ///< the first contactCount are valid
    int contactCount = 0;                                    ///< 0 on exit

    std::span<const ContactPoint> contacts() const {
        return {contactPoints.data(), static_cast<std::size_t>(contactCount)};
    }
    const ContactPoint& GetContact(int index) const {
        return contactPoints.at(static_cast<std::size_t>(index));
    }
};

}  // namespace engine
