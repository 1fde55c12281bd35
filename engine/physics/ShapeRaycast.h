#pragma once
// Exact ray tests against the three shapes our colliders build (box, sphere, capsule).
// Bullet's own convex cast is iterative, slower, and rounds box edges by the collision
// margin; the rider's distance checks want the real surface.

#include <LinearMath/btTransform.h>

class btCollisionShape;

namespace engine::bullet {

struct ShapeHit {
    btScalar fraction;  ///< along the segment, 0 at its start, 1 at its end
    btVector3 normal;   ///< unit world normal of the surface met
};

/// First entry of the segment from→to (world) into the shape placed at frame, if it comes
/// before maxFraction. A segment starting inside the shape never hits it. Other shape
/// types never hit.
bool RaycastShape(const btCollisionShape& shape, const btTransform& frame, const btVector3& from,
                  const btVector3& to, btScalar maxFraction, ShapeHit& hit);

}  // namespace engine::bullet
