#pragma once
// Bullet's pair dispatcher with our contact rules: no pairs within one body, none between
// layers the matrix keeps apart (checked child by child inside bodies), none between two
// static colliders (the broadphase already keeps those apart by filter group).

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

namespace engine {

class PhysicsDispatcher final : public btCollisionDispatcher {
  public:
    explicit PhysicsDispatcher(btCollisionConfiguration* configuration);

    bool needsCollision(const btCollisionObject* body0, const btCollisionObject* body1) override;
    bool needsResponse(const btCollisionObject* body0, const btCollisionObject* body1) override;

  private:
    static bool MayTouch(const btCollisionObject& object0, const btCollisionObject& object1);
    /// Installed as Bullet's filter for the child shapes of compounds.
    static bool ChildShapesMayTouch(const btCollisionShape* shape0, const btCollisionShape* shape1);
};

}  // namespace engine
