#include "engine/physics/PhysicsDispatcher.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletLinks.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

PhysicsDispatcher::PhysicsDispatcher(btCollisionConfiguration* configuration)
    : btCollisionDispatcher(configuration) {
    gCompoundChildShapePairCallback = &ChildShapesMayTouch;
    gCompoundCompoundChildShapePairCallback = &ChildShapesMayTouch;
}

bool PhysicsDispatcher::needsCollision(const btCollisionObject* body0,
                                       const btCollisionObject* body1) {
    return btCollisionDispatcher::needsCollision(body0, body1) && MayTouch(*body0, *body1);
}

bool PhysicsDispatcher::needsResponse(const btCollisionObject* body0,
                                      const btCollisionObject* body1) {
    return btCollisionDispatcher::needsResponse(body0, body1) && MayTouch(*body0, *body1);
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
