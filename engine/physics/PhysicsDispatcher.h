#pragma once
// Bullet's pair dispatcher with our contact rules: no pairs within one body, none between
// layers the matrix keeps apart (checked child by child inside bodies), none between two
// static colliders (the broadphase already keeps those apart by filter group), no contact
// points for a pair whose objects' bounding boxes are apart, and a plain overlap test for a
// trigger box against a box. The rules between objects are the broadphase's pair filter: such
// pairs never enter the pair cache, so they cost no step anything, and when layers change the
// pairs they now part are dropped from it.

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

namespace engine {

class PhysicsDispatcher final : public btCollisionDispatcher {
  public:
    explicit PhysicsDispatcher(btCollisionConfiguration* configuration);

    bool needsResponse(const btCollisionObject* body0, const btCollisionObject* body1) override;
    btCollisionAlgorithm* findAlgorithm(const btCollisionObjectWrapper* body0,
                                        const btCollisionObjectWrapper* body1,
                                        btPersistentManifold* sharedManifold,
                                        ebtDispatcherQueryType queryType) override;

    /// The filter to install in the broadphase's pair cache.
    btOverlapFilterCallback* pairFilter() { return &pairFilter_; }
    /// Drops the cached pairs the filter no longer lets through, those of one proxy or all.
    void DropPartedPairs(btOverlappingPairCache& cache, const btBroadphaseProxy* of = nullptr);

  private:
    struct PairFilter final : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* proxy0,
                                     btBroadphaseProxy* proxy1) const override;
    };

    static bool MayTouch(const btCollisionObject& object0, const btCollisionObject& object1);
    /// Installed as Bullet's filter for the child shapes of compounds.
    static bool ChildShapesMayTouch(const btCollisionShape* shape0, const btCollisionShape* shape1);
    /// Installed as Bullet's narrowphase for each broadphase pair, every step.
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                             const btDispatcherInfo& info);
    void DropContactPoints(btCollisionAlgorithm& algorithm);

    btManifoldArray manifolds_;  ///< scratch for DropContactPoints
    PairFilter pairFilter_;
};

}  // namespace engine
