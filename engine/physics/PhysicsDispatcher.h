#pragma once
// Bullet's pair dispatcher with our contact rules: no pairs within one body, none between
// layers the matrix keeps apart (checked child by child inside bodies), none between two
// static colliders (the broadphase already keeps those apart by filter group), no contact
// points for a pair whose objects' bounding boxes are apart, and a plain overlap test for a
// trigger box against a box.

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

namespace engine {

class PhysicsDispatcher final : public btCollisionDispatcher {
  public:
    explicit PhysicsDispatcher(btCollisionConfiguration* configuration);

    bool needsCollision(const btCollisionObject* body0, const btCollisionObject* body1) override;
    bool needsResponse(const btCollisionObject* body0, const btCollisionObject* body1) override;
    btCollisionAlgorithm* findAlgorithm(const btCollisionObjectWrapper* body0,
                                        const btCollisionObjectWrapper* body1,
                                        btPersistentManifold* sharedManifold,
                                        ebtDispatcherQueryType queryType) override;

  private:
    static bool MayTouch(const btCollisionObject& object0, const btCollisionObject& object1);
    /// Installed as Bullet's filter for the child shapes of compounds.
    static bool ChildShapesMayTouch(const btCollisionShape* shape0, const btCollisionShape* shape1);
    /// Installed as Bullet's narrowphase for each broadphase pair, every step.
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                             const btDispatcherInfo& info);
    void DropContactPoints(btCollisionAlgorithm& algorithm);

    btManifoldArray manifolds_;  ///< scratch for DropContactPoints
};

}  // namespace engine
