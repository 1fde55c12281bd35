#pragma once
// The narrowphase of a trigger box against a box. A trigger only asks whether two shapes
// overlap, never where and how deep they touch, so an exact separating-axis test stands in
// for Bullet's box-box contact generation, which builds a full contact manifold and cost the
// busy road a good part of its physics step. The pair's manifold holds one point while the
// boxes overlap (touching faces count), none while they are apart, which is all the contact
// pass reads of a trigger pair: the point is made when the overlap begins and kept while it
// lasts, so that a step of a lasting overlap only asks whether some axis parts the boxes.

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <LinearMath/btTransform.h>

class btCollisionObjectWrapper;
class btPersistentManifold;

namespace engine {

class TriggerOverlapAlgorithm final : public btActivatingCollisionAlgorithm {
  public:
    /// Whether this algorithm serves the pair: two boxes, at least one of them a trigger.
    static bool Serves(const btCollisionObjectWrapper& body0,
                       const btCollisionObjectWrapper& body1);
    /// Made in the dispatcher's algorithm pool, as Bullet's own algorithms are.
    static btCollisionAlgorithm* Create(btDispatcher& dispatcher,
                                        const btCollisionObjectWrapper& body0,
                                        const btCollisionObjectWrapper& body1);

    TriggerOverlapAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                            const btCollisionObjectWrapper& body0,
                            const btCollisionObjectWrapper& body1);
    ~TriggerOverlapAlgorithm() override;

    void processCollision(const btCollisionObjectWrapper* body0,
                          const btCollisionObjectWrapper* body1, const btDispatcherInfo& info,
                          btManifoldResult* result) override;
    btScalar calculateTimeOfImpact(btCollisionObject* body0, btCollisionObject* body1,
                                   const btDispatcherInfo& info, btManifoldResult* result) override;
    void getAllContactManifolds(btManifoldArray& manifolds) override;

  private:
    btPersistentManifold* manifold_ = nullptr;
};

/// How deep two boxes overlap along their axis of least overlap; negative when some axis
/// separates them, 0 when they touch. Half sizes and frames in world units.
float BoxOverlapDepth(const btVector3& halfA, const btTransform& frameA, const btVector3& halfB,
                      const btTransform& frameB);
/// Whether BoxOverlapDepth is 0 or more, found without the depth: it stops at the first axis
/// that separates the boxes.
bool BoxesOverlap(const btVector3& halfA, const btTransform& frameA, const btVector3& halfB,
                  const btTransform& frameB);

}  // namespace engine
