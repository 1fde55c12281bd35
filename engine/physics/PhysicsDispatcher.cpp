#include "engine/physics/PhysicsDispatcher.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <LinearMath/btAabbUtil2.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletLinks.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/TriggerOverlapAlgorithm.h"

namespace engine {
namespace {
// Contact manifolds of one pair: one, or one per touching child of a compound body.
constexpr int kExpectedManifoldsPerPair = 16;
// Contact manifolds of the whole world: more than the pairs of a busy road.
constexpr int kExpectedManifolds = 1024;
}  // namespace

PhysicsDispatcher::PhysicsDispatcher(btCollisionConfiguration* configuration)
    : btCollisionDispatcher(configuration) {
    gCompoundChildShapePairCallback = &ChildShapesMayTouch;
    gCompoundCompoundChildShapePairCallback = &ChildShapesMayTouch;
    setNearCallback(&NearCallback);
    manifolds_.reserve(kExpectedManifoldsPerPair);
    m_manifoldsPtr.reserve(kExpectedManifolds);
}

void PhysicsDispatcher::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                     const btDispatcherInfo& info) {
    const btBroadphaseProxy& proxy0 = *pair.m_pProxy0;
    const btBroadphaseProxy& proxy1 = *pair.m_pProxy1;
    if (TestAabbAgainstAabb2(proxy0.m_aabbMin, proxy0.m_aabbMax, proxy1.m_aabbMin,
                             proxy1.m_aabbMax)) {
        defaultNearCallback(pair, dispatcher, info);
        return;
    }
    // The broadphase drops a pair whose boxes came apart only some steps later, and until
    // then Bullet refreshes its contact points along their old normal alone: a car put on the
    // far side of a zone still looked inside it, deeper than ever, and a crate put through a
    // wall was pulled back to it. Objects whose boxes are apart touch nowhere.
    if (pair.m_algorithm)
        static_cast<PhysicsDispatcher&>(dispatcher).DropContactPoints(*pair.m_algorithm);
}

void PhysicsDispatcher::DropContactPoints(btCollisionAlgorithm& algorithm) {
    // The algorithm stays: Bullet reuses it if the pair comes back before it is dropped.
    manifolds_.resize(0);
    algorithm.getAllContactManifolds(manifolds_);
    for (int i = 0; i < manifolds_.size(); ++i) manifolds_[i]->clearManifold();
}

bool PhysicsDispatcher::PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0,
                                                            btBroadphaseProxy* proxy1) const {
    // Bullet's own test of the filter groups first: static colliders never pair.
    if ((proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) == 0 ||
        (proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask) == 0)
        return false;
    return MayTouch(*static_cast<const btCollisionObject*>(proxy0->m_clientObject),
                    *static_cast<const btCollisionObject*>(proxy1->m_clientObject));
}

void PhysicsDispatcher::DropPartedPairs(btOverlappingPairCache& cache,
                                        const btBroadphaseProxy* of) {
    struct Parted final : btOverlapCallback {
        Parted(const PairFilter& filter, const btBroadphaseProxy* of) : filter(filter), of(of) {}
        bool processOverlap(btBroadphasePair& pair) override {
            if (of && pair.m_pProxy0 != of && pair.m_pProxy1 != of) return false;
            return !filter.needBroadphaseCollision(pair.m_pProxy0, pair.m_pProxy1);
        }
        const PairFilter& filter;
        const btBroadphaseProxy* of;
    };
    Parted parted(pairFilter_, of);
    cache.processAllOverlappingPairs(&parted, this);
}

bool PhysicsDispatcher::needsResponse(const btCollisionObject* body0,
                                      const btCollisionObject* body1) {
    return btCollisionDispatcher::needsResponse(body0, body1) && MayTouch(*body0, *body1);
}

btCollisionAlgorithm* PhysicsDispatcher::findAlgorithm(const btCollisionObjectWrapper* body0,
                                                       const btCollisionObjectWrapper* body1,
                                                       btPersistentManifold* sharedManifold,
                                                       ebtDispatcherQueryType queryType) {
    if (queryType == BT_CONTACT_POINT_ALGORITHMS && TriggerOverlapAlgorithm::Serves(*body0, *body1))
        return TriggerOverlapAlgorithm::Create(*this, *body0, *body1);
    return btCollisionDispatcher::findAlgorithm(body0, body1, sharedManifold, queryType);
}

bool PhysicsDispatcher::MayTouch(const btCollisionObject& object0,
                                 const btCollisionObject& object1) {
    const Rigidbody* body0 = bullet::BodyOf(object0);
    if (body0 && body0 == bullet::BodyOf(object1)) return false;
    if (object0.getCollisionShape()->isCompound() || object1.getCollisionShape()->isCompound())
        return true;  // the children are filtered one by one
    const Collider* collider0 = bullet::ColliderOf(object0, -1);
    const Collider* collider1 = bullet::ColliderOf(object1, -1);
    return collider0 && collider1 && bullet::MayTouch(*collider0, *collider1);
}

bool PhysicsDispatcher::ChildShapesMayTouch(const btCollisionShape* shape0,
                                            const btCollisionShape* shape1) {
    const auto* collider0 = static_cast<const Collider*>(shape0->getUserPointer());
    const auto* collider1 = static_cast<const Collider*>(shape1->getUserPointer());
    if (!collider0 || !collider1 || !collider0->world()) return true;
    return collider0->world()->layerCollisionMatrix().Collides(collider0->gameObject().layer,
                                                               collider1->gameObject().layer);
}

}  // namespace engine
