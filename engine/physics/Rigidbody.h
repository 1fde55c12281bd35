#pragma once
// A physics body on a scene object. The colliders on its object and on its children (up to
// the next body) make its shape. A dynamic body is moved by the simulation and writes its
// pose back to the transform after each step; a kinematic body follows its transform (or
// MovePosition) and pushes dynamic bodies without being pushed. Both count as a body for
// contacts: pairs where neither side has one report nothing.

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/physics/ForceMode.h"

class btCompoundShape;
class btRigidBody;

namespace engine {

class Collider;
class PhysicsWorld;

class Rigidbody final : public Component {
  public:
    Rigidbody();
    ~Rigidbody() override;

    /// kg, above 0; default 1.
    float mass() const { return mass_; }
    void SetMass(float kilograms);
    /// Moved by its transform or MovePosition instead of by forces; default false.
    bool isKinematic() const { return isKinematic_; }
    void SetKinematic(bool kinematic);
    /// Pulled by the world's gravity; default true.
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use);

    /// World linear velocity (m/s); a kinematic body reports the speed of its MovePosition.
    glm::vec3 velocity() const;
    /// Ignored while kinematic.
    void SetVelocity(const glm::vec3& velocity);
    /// The point the body turns about and gravity pulls at, in the object's local space (m);
    /// default the object's origin.
    const glm::vec3& centerOfMass() const { return centerOfMass_; }
    void SetCenterOfMass(const glm::vec3& localPoint);

    /// World position of the object (m).
    glm::vec3 position() const;
    /// Puts the body there (by its transform, so at the next step), keeping its velocity.
    void SetPosition(const glm::vec3& position);
    /// Moves the body to position at the next physics step; a kinematic body gets the
    /// velocity of that move and pushes what is in the way.
    void MovePosition(const glm::vec3& position);
    /// Ignored while kinematic. Impulse and VelocityChange change the velocity at once.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);

    /// A dynamic body that rested long enough stops simulating until something wakes it;
    /// it keeps its contacts while asleep.
    bool IsSleeping() const;
    /// Makes a sleeping dynamic body simulate again.
    void WakeUp();

    /// Joins the installed world, taking the colliders below it along.
    void OnEnable() override;
    /// Leaves it; its colliders still enabled become static (or join a body further up).
    void OnDisable() override;

  private:
    friend class PhysicsWorld;
    friend class ContactTracker;

    /// The Bullet body, built first if it waits for that; nullptr outside a world.
    btRigidBody* Live() const;

    PhysicsWorld* world_ = nullptr;
    std::unique_ptr<btCompoundShape> compound_;  ///< its shape, unless a single collider is
    std::unique_ptr<btRigidBody> body_;
    std::vector<Collider*> attached_;  ///< colliders moving with it, triggers included
    std::optional<glm::vec3> moveTarget_;
    glm::vec3 velocity_{0.0f};      ///< held while the body is not in Bullet
    glm::vec3 stepVelocity_{0.0f};  ///< velocity at the last step, for contact reports
    glm::vec3 centerOfMass_{0.0f};
    float mass_ = 1.0f;
    std::size_t registryIndex_ = 0;
    bool isKinematic_ = false;
    bool useGravity_ = true;
    bool realized_ = false;
    bool pending_ = false;
    bool proxyBlocksReserved_ = false;  ///< made ready while off; its blocks set aside
};

}  // namespace engine
