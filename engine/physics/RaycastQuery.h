#pragma once
// One ray cast through Bullet's broadphase: keeps the nearest hit on a collider whose layer
// is in the mask, never layer 2. Disabled colliders and inactive objects are not in Bullet
// at all, so they are never met. Shapes are tested exactly (ShapeRaycast.h).

#include <cstdint>

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <LinearMath/btTransform.h>

class btCollisionShape;

namespace engine {

class Collider;

class RaycastQuery final : public btBroadphaseRayCallback {
  public:
    /// Layer that ray casts never hit.
    static constexpr int kIgnoreRaycastLayer = 2;

    RaycastQuery(const btVector3& from, const btVector3& to, std::uint32_t layerMask);

    /// Called by the broadphase for each proxy whose box the ray crosses.
    bool process(const btBroadphaseProxy* proxy) override;

    /// The collider hit nearest; nullptr when none.
    Collider* collider() const { return collider_; }
    /// Of the nearest hit, along the segment: 0 at its start, 1 at its end.
    btScalar fraction() const { return fraction_; }
    /// Unit world normal of the nearest hit.
    const btVector3& normal() const { return normal_; }

  private:
    bool Accepts(const Collider* collider) const;
    void Test(Collider* collider, const btCollisionShape& shape, const btTransform& frame);

    btVector3 from_;
    btVector3 to_;
    std::uint32_t layerMask_;
    Collider* collider_ = nullptr;
    btScalar fraction_ = 1.0f;
    btVector3 normal_{0, 0, 0};
};

}  // namespace engine
