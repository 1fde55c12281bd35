#pragma once
// Base of the box, sphere and capsule colliders: a solid or trigger volume on a scene
// object. It is part of the physics world while it is active and enabled. Under a
// Rigidbody (on its own object or a parent) it moves with that body; otherwise it is
// static and follows its transform, synced before each physics step. The object's layer
// decides which layers it touches and which ray casts see it.

#include <cstddef>
#include <cstdint>
#include <memory>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/physics/Bounds.h"

class btCollisionObject;
class btCollisionShape;

namespace engine {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
  public:
    Collider();
    ~Collider() override;

    /// A trigger reports overlaps (OnTrigger*) and pushes nothing; default false.
    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    /// Middle of the volume in the object's local space, so scaled with the object (m).
    const glm::vec3& center() const { return center_; }
    void SetCenter(const glm::vec3& center);

    /// World axis-aligned box around the volume, as the physics sees it.
    virtual Bounds bounds() const = 0;
    /// The body this collider moves with; nullptr when it is static or in no world.
    Rigidbody* attachedRigidbody() const { return realized_ ? body_ : PendingBody(); }
    /// The world this collider is part of; nullptr while disabled or with no world installed.
    PhysicsWorld* world() const { return world_; }
    /// World position of center() (m).
    glm::vec3 WorldCenter() const;
    /// World rotation of the volume.
    glm::quat WorldRotation() const;
    /// Absolute world scale of the object.
    glm::vec3 WorldScale() const;

    /// Joins the installed world (does nothing without one).
    void OnEnable() override;
    /// Leaves it silently: no exit hooks for its contacts.
    void OnDisable() override;

  protected:
    /// Call when the volume's dimensions change: the shape is rebuilt before the next
    /// physics step or ray cast.
    void ShapeChanged();
    /// Builds the physics shape around its own origin for this absolute world scale.
    virtual std::unique_ptr<btCollisionShape> BuildShape(const glm::vec3& scale) const = 0;

  private:
    friend class PhysicsWorld;
    friend class ContactTracker;

    Rigidbody* PendingBody() const;

    PhysicsWorld* world_ = nullptr;  ///< the world it is registered with
    Rigidbody* body_ = nullptr;      ///< attached body while realized
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> object_;  ///< own Bullet object, unless part of a body
    glm::vec3 center_{0.0f};
    glm::vec3 shapeScale_{0.0f};  ///< the world scale shape_ was built for
    std::uint64_t serial_ = 0;    ///< registration order: contact pairs sort the same every run
    std::size_t registryIndex_ = 0;
    int realizedLayer_ = 0;  ///< its object's layer when its pairs were last looked for
    bool isTrigger_ = false;
    bool realized_ = false;             ///< present in Bullet
    bool pending_ = false;              ///< waiting to be built into Bullet
    bool proxyBlocksReserved_ = false;  ///< made ready while off; its blocks set aside
    bool inBody_ = false;               ///< part of body_'s own shape (a solid collider)
    bool shapeDirty_ = true;
};

}  // namespace engine
