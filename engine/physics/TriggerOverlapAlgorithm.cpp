#include "engine/physics/TriggerOverlapAlgorithm.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#if defined(__SSE__)
#include <xmmintrin.h>
#endif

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

// The separating-axis test of two boxes: their three face normals each and the nine cross
// products of their edges, in A's frame. Returns the overlap along the face axis of least
// overlap, negative when some axis separates them.
float SeparatingAxes(const btVector3& halfA, const btTransform& frameA, const btVector3& halfB,
                     const btTransform& frameB) {
    const btMatrix3x3& a = frameA.getBasis();
    const btMatrix3x3& b = frameB.getBasis();
    const btVector3 between = frameB.getOrigin() - frameA.getOrigin();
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
    }
    for (int j = 0; j < 3; ++j) {
        const btScalar distance = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        const btScalar reachA =
            halfA[0] * absR[0][j] + halfA[1] * absR[1][j] + halfA[2] * absR[2][j];
        least = std::min(least, reachA + halfB[j] - std::abs(distance));
    }
    if (least < 0) return static_cast<float>(least);
    // Edge by edge: the axis A's edge i × B's edge j, lengths left unnormalised; only its sign
    // matters here, the depth comes from the face axes.
    static constexpr int kNext[3] = {1, 2, 0};
    static constexpr int kAfterNext[3] = {2, 0, 1};
    for (int i = 0; i < 3; ++i) {
        const int i1 = kNext[i];
        const int i2 = kAfterNext[i];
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

// The same test four lanes at a time, for the yes or no alone: a lane per axis of a box, or
// per edge of B against one edge of A. Each lane sums its products in the order the test
// above does, so that both answer alike to the last bit; the fourth lane is never read.
using Lanes = float __attribute__((vector_size(16)));
using LaneMask = int __attribute__((vector_size(16)));

Lanes LanesOf(const btVector3& v) {
    static_assert(sizeof(btVector3) == sizeof(Lanes));
    Lanes lanes;
    std::memcpy(&lanes, &v, sizeof(lanes));
    return lanes;
}
Lanes Splat(float x) {
    return Lanes{x, x, x, x};
}
Lanes Abs(Lanes v) {
    return reinterpret_cast<Lanes>(reinterpret_cast<LaneMask>(v) & 0x7fffffff);
}
/// A bit for each of the first three lanes that is set.
int BitsOfThree(LaneMask mask) {
#if defined(__SSE__)
    return _mm_movemask_ps(reinterpret_cast<__m128>(mask)) & 7;
#else
    return (mask[0] & 1) | (mask[1] & 2) | (mask[2] & 4);
#endif
}
bool AnyOfThree(LaneMask mask) {
    return BitsOfThree(mask) != 0;
}
bool AllOfThree(LaneMask mask) {
    return BitsOfThree(mask) == 7;
}
/// x, y, z from lanes 1, 2, 0 (the next of each) or 2, 0, 1 (the one after).
Lanes Next(Lanes v) {
    return Lanes{v[1], v[2], v[0], 0.0f};
}
Lanes AfterNext(Lanes v) {
    return Lanes{v[2], v[0], v[1], 0.0f};
}

/// rows[0] * x + rows[1] * y + rows[2] * z, lane by lane.
Lanes Combine(const Lanes rows[3], float x, float y, float z) {
    return Splat(x) * rows[0] + Splat(y) * rows[1] + Splat(z) * rows[2];
}

}  // namespace

float BoxOverlapDepth(const btVector3& halfA, const btTransform& frameA, const btVector3& halfB,
                      const btTransform& frameB) {
    return SeparatingAxes(halfA, frameA, halfB, frameB);
}

bool BoxesOverlap(const btVector3& halfA, const btTransform& frameA, const btVector3& halfB,
                  const btTransform& frameB) {
    const btMatrix3x3& a = frameA.getBasis();
    const btMatrix3x3& b = frameB.getBasis();
    const btVector3 between = frameB.getOrigin() - frameA.getOrigin();
    const Lanes rowsA[3] = {LanesOf(a[0]), LanesOf(a[1]), LanesOf(a[2])};
    const Lanes rowsB[3] = {LanesOf(b[0]), LanesOf(b[1]), LanesOf(b[2])};
    const Lanes hA = LanesOf(halfA);
    const Lanes hB = LanesOf(halfB);
    // The centres' offset in A's frame, and B's centre to A's in B's frame.
    // A box whose centre lies in the other overlaps it by at least its own half size along
    // every axis, far beyond rounding: no axis can part them. A trigger riding along a road
    // zone or a car's own zone is mostly such a pair.
    const Lanes t = Combine(rowsA, between.x(), between.y(), between.z());
    if (AllOfThree(Abs(t) <= hA)) return true;
    const Lanes back = Combine(rowsB, -between.x(), -between.y(), -between.z());
    if (AllOfThree(Abs(back) <= hB)) return true;
    // r[i] holds A's axis i against each of B's axes, c[j] B's axis j against each of A's.
    Lanes r[3];
    Lanes absR[3];
    Lanes absC[3];
    const Lanes slack = Splat(kParallelSlack);
    for (int i = 0; i < 3; ++i) {
        r[i] = Combine(rowsB, a[0][i], a[1][i], a[2][i]);
        absR[i] = Abs(r[i]) + slack;
        absC[i] = Abs(Combine(rowsA, b[0][i], b[1][i], b[2][i])) + slack;
    }
    const Lanes reachOfB = Combine(absC, halfB[0], halfB[1], halfB[2]);
    if (AnyOfThree(hA + reachOfB - Abs(t) < Splat(0.0f))) return false;
    const Lanes alongB = Combine(r, t[0], t[1], t[2]);
    const Lanes reachOfA = Combine(absR, halfA[0], halfA[1], halfA[2]);
    if (AnyOfThree(reachOfA + hB - Abs(alongB) < Splat(0.0f))) return false;
    // Edge by edge, A's edge i against B's three.
    static constexpr int kNext[3] = {1, 2, 0};
    static constexpr int kAfterNext[3] = {2, 0, 1};
    const Lanes hBNext = Next(hB);
    const Lanes hBAfterNext = AfterNext(hB);
    for (int i = 0; i < 3; ++i) {
        const int i1 = kNext[i];
        const int i2 = kAfterNext[i];
        const Lanes distance = Splat(t[i2]) * r[i1] - Splat(t[i1]) * r[i2];
        const Lanes reachA = Splat(halfA[i1]) * absR[i2] + Splat(halfA[i2]) * absR[i1];
        const Lanes reachB = hBNext * AfterNext(absR[i]) + hBAfterNext * Next(absR[i]);
        if (AnyOfThree(Abs(distance) > reachA + reachB)) return false;
    }
    return true;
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
