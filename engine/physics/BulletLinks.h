#pragma once
// How Bullet's objects lead back to our components. A static collider, and a trigger on a
// body, own a Bullet object of their own; the solid colliders of a body make the body's
// shape (the collider's own shape when it is the only one and centred on the body, else
// the children of a compound). Every collider's shape points at its collider; a body's
// Bullet object points at its Rigidbody.

#include <LinearMath/btTransform.h>

class btCollisionObject;

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace engine::bullet {

/// The collider behind a Bullet object; childIndex picks the child of a body's compound.
Collider* ColliderOf(const btCollisionObject& object, int childIndex);
/// The body a Bullet object moves with; nullptr for a static collider.
Rigidbody* BodyOf(const btCollisionObject& object);
/// Whether two colliders report contacts: at least one has a body, not both the same body,
/// and their layers collide.
bool MayTouch(const Collider& a, const Collider& b);

/// World frame of a collider's shape: its centre and its object's rotation (scale is in the shape).
btTransform ShapeFrame(const Collider& collider);
/// World frame of a body in Bullet: its centre of mass and its object's rotation.
btTransform BodyFrame(const Rigidbody& body);

}  // namespace engine::bullet
