#include "engine/physics/BulletLinks.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine::bullet {

Collider* ColliderOf(const btCollisionObject& object, int childIndex) {
    const btCollisionShape* shape = object.getCollisionShape();
    if (shape->isCompound()) {
        const auto* compound = static_cast<const btCompoundShape*>(shape);
        if (childIndex < 0 || childIndex >= compound->getNumChildShapes()) return nullptr;
        shape = compound->getChildShape(childIndex);
    }
    return static_cast<Collider*>(shape->getUserPointer());
}

Rigidbody* BodyOf(const btCollisionObject& object) {
    if (const btRigidBody* body = btRigidBody::upcast(&object))
        return static_cast<Rigidbody*>(body->getUserPointer());
    const Collider* collider = ColliderOf(object, -1);
    return collider ? collider->attachedRigidbody() : nullptr;
}

bool MayTouch(const Collider& a, const Collider& b) {
    const Rigidbody* bodyA = a.attachedRigidbody();
    const Rigidbody* bodyB = b.attachedRigidbody();
    if (bodyA == bodyB)  // both static, or parts of one body
        return false;
    const PhysicsWorld* world = a.world();
    return world &&
           world->layerCollisionMatrix().Collides(a.gameObject().layer, b.gameObject().layer);
}

btTransform ShapeFrame(const Collider& collider) {
    return ToBullet(collider.WorldCenter(), collider.WorldRotation());
}

btTransform BodyFrame(const Rigidbody& body) {
    const Transform& transform = body.transform();
    return ToBullet(transform.TransformPoint(body.centerOfMass()), transform.rotation());
}

}  // namespace engine::bullet
