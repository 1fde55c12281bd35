#include "engine/physics/ShapeRaycast.h"

#include <cmath>
#include <initializer_list>
#include <utility>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

namespace engine::bullet {
namespace {
// Local-space hit: fraction along the local segment and the local normal.
struct LocalHit {
    btScalar fraction;
    btVector3 normal;
};

bool Box(const btVector3& half, const btVector3& origin, const btVector3& delta,
         btScalar maxFraction, LocalHit& hit) {
    btScalar enter = 0.0f;
    btScalar exit = maxFraction;
    int enterAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(delta[axis]) < 1e-12f) {
            if (std::abs(origin[axis]) > half[axis]) return false;
            continue;
        }
        btScalar near = (-half[axis] - origin[axis]) / delta[axis];
        btScalar far = (half[axis] - origin[axis]) / delta[axis];
        if (near > far) std::swap(near, far);
        if (near > enter) {
            enter = near;
            enterAxis = axis;
        }
        exit = std::min(exit, far);
        if (enter > exit) return false;
    }
    if (enterAxis < 0) return false;  // starts inside
    hit.fraction = enter;
    hit.normal.setZero();
    hit.normal[enterAxis] = delta[enterAxis] > 0.0f ? -1.0f : 1.0f;
    return true;
}

/// Entry into a ball at centre; false when the segment starts inside or misses it.
bool Ball(const btVector3& centre, btScalar radius, const btVector3& origin, const btVector3& delta,
          btScalar maxFraction, LocalHit& hit) {
    const btVector3 offset = origin - centre;
    const btScalar c = offset.length2() - radius * radius;
    if (c <= 0.0f) return false;
    const btScalar a = delta.length2();
    const btScalar b = offset.dot(delta);
    const btScalar discriminant = b * b - a * c;
    if (b >= 0.0f || discriminant < 0.0f) return false;
    const btScalar t = (-b - std::sqrt(discriminant)) / a;
    if (t >= maxFraction) return false;
    hit.fraction = t;
    hit.normal = (offset + delta * t) / radius;
    return true;
}

bool Capsule(const btCapsuleShape& capsule, const btVector3& origin, const btVector3& delta,
             btScalar maxFraction, LocalHit& hit) {
    const int axis = capsule.getUpAxis();
    const btScalar radius = capsule.getRadius();
    const btScalar halfHeight = capsule.getHalfHeight();
    // Starting inside: closer to the segment between the end centres than the radius.
    btVector3 nearest(0, 0, 0);
    nearest[axis] = btClamped(origin[axis], -halfHeight, halfHeight);
    if ((origin - nearest).length2() <= radius * radius) return false;

    bool found = false;
    hit.fraction = maxFraction;
    // The side: the infinite cylinder, where the axial coordinate lies between the ends.
    btVector3 radialOrigin = origin;
    btVector3 radialDelta = delta;
    radialOrigin[axis] = 0.0f;
    radialDelta[axis] = 0.0f;
    const btScalar a = radialDelta.length2();
    const btScalar b = radialOrigin.dot(radialDelta);
    const btScalar c = radialOrigin.length2() - radius * radius;
    const btScalar discriminant = b * b - a * c;
    if (a > 1e-12f && discriminant >= 0.0f) {
        const btScalar t = (-b - std::sqrt(discriminant)) / a;
        const btScalar along = origin[axis] + delta[axis] * t;
        if (t >= 0.0f && t < hit.fraction && std::abs(along) <= halfHeight) {
            hit.fraction = t;
            hit.normal = (radialOrigin + radialDelta * t) / radius;
            found = true;
        }
    }
    // The two ends.
    for (const btScalar end : {-halfHeight, halfHeight}) {
        btVector3 centre(0, 0, 0);
        centre[axis] = end;
        LocalHit cap;
        if (Ball(centre, radius, origin, delta, hit.fraction, cap)) {
            hit = cap;
            found = true;
        }
    }
    return found;
}
}  // namespace

bool RaycastShape(const btCollisionShape& shape, const btTransform& frame, const btVector3& from,
                  const btVector3& to, btScalar maxFraction, ShapeHit& hit) {
    const btVector3 origin = frame.invXform(from);
    const btVector3 delta = (to - from) * frame.getBasis();  // row vector: the inverse rotation
    LocalHit local{};
    bool found = false;
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE:
            found = Box(static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin(), origin,
                        delta, maxFraction, local);
            break;
        case SPHERE_SHAPE_PROXYTYPE:
            found = Ball(btVector3(0, 0, 0), static_cast<const btSphereShape&>(shape).getRadius(),
                         origin, delta, maxFraction, local);
            break;
        case CAPSULE_SHAPE_PROXYTYPE:
            found = Capsule(static_cast<const btCapsuleShape&>(shape), origin, delta, maxFraction,
                            local);
            break;
        default:
            break;
    }
    if (!found || local.fraction >= maxFraction) return false;
    hit.fraction = local.fraction;
    hit.normal = frame.getBasis() * local.normal;
    return true;
}

}  // namespace engine::bullet
