#include "engine/physics/RaycastQuery.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ShapeRaycast.h"

namespace engine {

RaycastQuery::RaycastQuery(const btVector3& from, const btVector3& to, std::uint32_t layerMask)
    : from_(from), to_(to), layerMask_(layerMask) {
    // What Bullet's broadphase needs to walk its trees along the ray.
    const btVector3 direction = (to - from).normalized();
    for (int axis = 0; axis < 3; ++axis) {
        m_rayDirectionInverse[axis] =
            direction[axis] == 0.0f ? btScalar(BT_LARGE_FLOAT) : 1.0f / direction[axis];
        m_signs[axis] = m_rayDirectionInverse[axis] < 0.0f;
    }
    m_lambda_max = direction.dot(to - from);
}

bool RaycastQuery::Accepts(const Collider* collider) const {
    if (!collider) return false;
    const int layer = collider->gameObject().layer;
    return layer != kIgnoreRaycastLayer && layer >= 0 && layer < 32 &&
           (layerMask_ >> layer & 1u) != 0;
}

bool RaycastQuery::process(const btBroadphaseProxy* proxy) {
    const auto& object = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const btCollisionShape& shape = *object.getCollisionShape();
    if (!shape.isCompound()) {
        Test(static_cast<Collider*>(shape.getUserPointer()), shape, object.getWorldTransform());
        return true;
    }
    const auto& compound = static_cast<const btCompoundShape&>(shape);
    for (int i = 0; i < compound.getNumChildShapes(); ++i) {
        const btCollisionShape& child = *compound.getChildShape(i);
        Test(static_cast<Collider*>(child.getUserPointer()), child,
             object.getWorldTransform() * compound.getChildTransform(i));
    }
    return true;
}

void RaycastQuery::Test(Collider* collider, const btCollisionShape& shape,
                        const btTransform& frame) {
    if (!Accepts(collider)) return;
    bullet::ShapeHit hit;
    if (!bullet::RaycastShape(shape, frame, from_, to_, fraction_, hit)) return;
    collider_ = collider;
    fraction_ = hit.fraction;
    normal_ = hit.normal;
}

}  // namespace engine
