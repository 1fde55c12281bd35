#include "engine/physics/TriggerOverlapAlgorithm.h"

#include <algorithm>
#include <cmath>
#include <new>

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

namespace engine {
namespace {

// Keeps the edge-by-edge axes of nearly parallel edges, which are nearly zero, from finding
// a separation that is only rounding.
constexpr btScalar kParallelSlack = 1e-6f;

bool IsTrigger(const btCollisionObjectWrapper& body) {
    return (body.getCollisionObject()->getCollisionFlags() &
            btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
}

btVector3 HalfSize(const btCollisionObjectWrapper& body) {
    return static_cast<const btBoxShape*>(body.getCollisionShape())->getHalfExtentsWithMargin();
}

}  // namespace

namespace {

/// Whether a point, in a box's own frame, lies in that box.
bool WithinHalfSize(const btVector3& point, const btVector3& half) {
    return std::abs(point.x()) <= half.x() && std::abs(point.y()) <= half.y() &&
           std::abs(point.z()) <= half.z();
}

// The separating-axis test of two boxes: their three face normals each and the nine cross
// products of their edges, in A's frame. Returns the overlap along the face axis of least
// overlap, negative when some axis separates them; with kFirstSeparation it returns as soon
// as one axis does, the overlap then being only known to be negative.
template <bool kFirstSeparation>
float SeparatingAxes(const btVector3& halfA, const btTransform& frameA, const btVector3& halfB,
                     const btTransform& frameB) {
    const btMatrix3x3& a = frameA.getBasis();
    const btMatrix3x3& b = frameB.getBasis();
    const btVector3 between = frameB.getOrigin() - frameA.getOrigin();
    // A box whose centre lies in the other overlaps it by at least its own half size along
    // every axis, far beyond rounding: no axis can part them. A trigger riding along a road
    // zone or a car's own zone is mostly such a pair.
    if (kFirstSeparation &&
        (WithinHalfSize(between * a, halfA) || WithinHalfSize(-between * b, halfB)))
        return 0.0f;
    const btVector3 axesA[3] = {a.getColumn(0), a.getColumn(1), a.getColumn(2)};
    const btVector3 axesB[3] = {b.getColumn(0), b.getColumn(1), b.getColumn(2)};
    btScalar r[3][3];
    btScalar absR[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            r[i][j] = axesA[i].dot(axesB[j]);
            absR[i][j] = std::abs(r[i][j]) + kParallelSlack;
        }
    }
    const btVector3 t(between.dot(axesA[0]), between.dot(axesA[1]), between.dot(axesA[2]));
    btScalar least = BT_LARGE_FLOAT;
    for (int i = 0; i < 3; ++i) {
        const btScalar reachB =
            halfB[0] * absR[i][0] + halfB[1] * absR[i][1] + halfB[2] * absR[i][2];
        least = std::min(least, halfA[i] + reachB - std::abs(t[i]));
        if (kFirstSeparation && least < 0) return static_cast<float>(least);
    }
    for (int j = 0; j < 3; ++j) {
        const btScalar distance = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        const btScalar reachA =
            halfA[0] * absR[0][j] + halfA[1] * absR[1][j] + halfA[2] * absR[2][j];
        least = std::min(least, reachA + halfB[j] - std::abs(distance));
        if (kFirstSeparation && least < 0) return static_cast<float>(least);
    }
    if (least < 0) return static_cast<float>(least);
    // Edge by edge: the axis A's edge i × B's edge j, lengths left unnormalised; only its sign
    // matters here, the depth comes from the face axes.
    static constexpr int kNext[3] = {1, 2, 0};
    static constexpr int kAfterNext[3] = {2, 0, 1};
#pragma GCC unroll 3
    for (int i = 0; i < 3; ++i) {
        const int i1 = kNext[i];
        const int i2 = kAfterNext[i];
#pragma GCC unroll 3
        for (int j = 0; j < 3; ++j) {
            const int j1 = kNext[j];
            const int j2 = kAfterNext[j];
            const btScalar distance = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            const btScalar reachA = halfA[i1] * absR[i2][j] + halfA[i2] * absR[i1][j];
            const btScalar reachB = halfB[j1] * absR[i][j2] + halfB[j2] * absR[i][j1];
            if (std::abs(distance) > reachA + reachB) return -1.0f;
        }
    }
    return static_cast<float>(least);
}

}  // namespace

float BoxOverlapDepth(const btVector3& halfA, const btTransform& frameA, const btVector3& halfB,
                      const btTransform& frameB) {
    return SeparatingAxes<false>(halfA, frameA, halfB, frameB);
}

bool BoxesOverlap(const btVector3& halfA, const btTransform& frameA, const btVector3& halfB,
                  const btTransform& frameB) {
    return SeparatingAxes<true>(halfA, frameA, halfB, frameB) >= 0.0f;
}

bool TriggerOverlapAlgorithm::Serves(const btCollisionObjectWrapper& body0,
                                     const btCollisionObjectWrapper& body1) {
    return (IsTrigger(body0) || IsTrigger(body1)) &&
           body0.getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE &&
           body1.getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE;
}

btCollisionAlgorithm* TriggerOverlapAlgorithm::Create(btDispatcher& dispatcher,
                                                      const btCollisionObjectWrapper& body0,
                                                      const btCollisionObjectWrapper& body1) {
    btCollisionAlgorithmConstructionInfo info(&dispatcher, 0);
    void* memory = dispatcher.allocateCollisionAlgorithm(sizeof(TriggerOverlapAlgorithm));
    return new (memory) TriggerOverlapAlgorithm(info, body0, body1);
}

TriggerOverlapAlgorithm::TriggerOverlapAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                                                 const btCollisionObjectWrapper& body0,
                                                 const btCollisionObjectWrapper& body1)
    : btActivatingCollisionAlgorithm(info, &body0, &body1) {
    if (m_dispatcher->needsCollision(body0.getCollisionObject(), body1.getCollisionObject())) {
        manifold_ =
            m_dispatcher->getNewManifold(body0.getCollisionObject(), body1.getCollisionObject());
    }
}

TriggerOverlapAlgorithm::~TriggerOverlapAlgorithm() {
    if (manifold_) m_dispatcher->releaseManifold(manifold_);
}

void TriggerOverlapAlgorithm::processCollision(const btCollisionObjectWrapper* body0,
                                               const btCollisionObjectWrapper* body1,
                                               const btDispatcherInfo& /*info*/,
                                               btManifoldResult* result) {
    if (!manifold_) return;
    const btTransform& frame0 = body0->getWorldTransform();
    const btTransform& frame1 = body1->getWorldTransform();
    if (manifold_->getNumContacts() > 0) {
        // Still overlapping, the point made when the overlap began stands for it: nothing
        // reads more of a trigger's point than that it is there.
        if (!BoxesOverlap(HalfSize(*body0), frame0, HalfSize(*body1), frame1))
            manifold_->clearManifold();
        return;
    }
    const float depth = BoxOverlapDepth(HalfSize(*body0), frame0, HalfSize(*body1), frame1);
    if (depth < 0.0f) return;
    // One point between the centres stands for the overlap; its normal points from body 1
    // towards body 0, as Bullet's do.
    btVector3 normal = frame0.getOrigin() - frame1.getOrigin();
    normal = normal.fuzzyZero() ? btVector3(0, 1, 0) : normal.normalized();
    result->setPersistentManifold(manifold_);
    result->addContactPoint(normal, (frame0.getOrigin() + frame1.getOrigin()) * btScalar(0.5),
                            -depth);
}

btScalar TriggerOverlapAlgorithm::calculateTimeOfImpact(btCollisionObject* /*body0*/,
                                                        btCollisionObject* /*body1*/,
                                                        const btDispatcherInfo& /*info*/,
                                                        btManifoldResult* /*result*/) {
    return btScalar(1);  // no continuous collision for triggers
}

void TriggerOverlapAlgorithm::getAllContactManifolds(btManifoldArray& manifolds) {
    if (manifold_) manifolds.push_back(manifold_);
}

}  // namespace engine
