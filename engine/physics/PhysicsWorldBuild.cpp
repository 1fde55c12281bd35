// Building colliders and bodies into Bullet, and keeping a body's shape in step with its
// colliders.
#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletBlockPool.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/BulletLinks.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {
// Static colliders never pair with each other; anything moving with a body pairs with all.
constexpr int kBodyGroup = btBroadphaseProxy::DefaultFilter;
constexpr int kStaticGroup = btBroadphaseProxy::StaticFilter;
constexpr int kAllGroups = btBroadphaseProxy::AllFilter;

/// Room in a body's list of colliders set aside when it is prepared: a car has its body and a
/// few zones.
constexpr std::size_t kCollidersPerBody = 8;

bool NearlyEqual(const btTransform& a, const btTransform& b) {
    constexpr btScalar kTolerance = 1e-6f;
    const btMatrix3x3& basisA = a.getBasis();
    const btMatrix3x3& basisB = b.getBasis();
    for (int row = 0; row < 3; ++row) {
        if ((basisA[row] - basisB[row]).length2() > kTolerance * kTolerance) return false;
    }
    return (a.getOrigin() - b.getOrigin()).length2() <= kTolerance * kTolerance;
}
// The collider's frame in its body's frame. From the two world frames it carries the rounding
// of coordinates thousands of units from the origin, enough to take a centred box for an
// off-centre one; a collider on the body's own object sits at a fixed place in it.
btTransform FrameInBody(const Collider& collider, const Rigidbody& body) {
    if (&collider.gameObject() == &body.gameObject()) {
        const glm::vec3 offset =
            body.transform().lossyScale() * (collider.center() - body.centerOfMass());
        return btTransform(btQuaternion::getIdentity(), bullet::ToBullet(offset));
    }
    return bullet::BodyFrame(body).inverse() * bullet::ShapeFrame(collider);
}

}  // namespace

using bullet::BodyFrame;
using bullet::ShapeFrame;
using bullet::ToBullet;

void PhysicsWorld::MakeBulletBody(Rigidbody& body) {
    if (body.body_) return;
    // Bodies have a handful of colliders: a plain child list beats a tree.
    body.compound_ = std::make_unique<btCompoundShape>(false);
    const btRigidBody::btRigidBodyConstructionInfo info(body.mass_, nullptr, body.compound_.get());
    body.body_ = std::make_unique<btRigidBody>(info);
    body.body_->setUserPointer(&body);
}

// A proxy, its leaf in the tree and the branch the leaf hangs from.
void PhysicsWorld::ReserveProxyBlocks(bool& reserved) {
    if (reserved) return;
    bullet::ReserveBlocks(sizeof(btDbvtProxy), 1);
    bullet::ReserveBlocks(sizeof(btDbvtNode), 2);
    reserved = true;
}

void PhysicsWorld::ReleaseProxyBlocks(bool& reserved) {
    if (!reserved) return;
    bullet::ReleaseBlocks(sizeof(btDbvtProxy), 1);
    bullet::ReleaseBlocks(sizeof(btDbvtNode), 2);
    reserved = false;
}

void PhysicsWorld::Prepare(Rigidbody& body) {
    if (body.world_ != this || !body.pending_ || body.body_) return;
    MakeBulletBody(body);
    body.attached_.reserve(kCollidersPerBody);
    ReserveProxyBlocks(body.proxyBlocksReserved_);
}

void PhysicsWorld::Prepare(Collider& collider) {
    if (collider.world_ != this || !collider.pending_ || collider.shape_) return;
    EnsureShape(collider);
    if (!collider.object_ && (collider.isTrigger_ || !ResolveBody(collider)))
        collider.object_ = std::make_unique<btCollisionObject>();
    ReserveProxyBlocks(collider.proxyBlocksReserved_);
}

void PhysicsWorld::EnsureShape(Collider& collider) {
    const glm::vec3 scale = collider.WorldScale();
    if (collider.shape_ && !collider.shapeDirty_ && scale == collider.shapeScale_) return;
    // The old shape goes first, so that the new one can take its block from the pool rather
    // than the heap: a car rescaled on the road would otherwise need two at once.
    collider.shape_.reset();
    collider.shape_ = collider.BuildShape(scale);
    collider.shape_->setUserPointer(&collider);
    collider.shapeScale_ = scale;
    collider.shapeDirty_ = false;
}

void PhysicsWorld::Realize(Rigidbody& body) {
    body.pending_ = false;
    ReleaseProxyBlocks(body.proxyBlocksReserved_);
    MakeBulletBody(body);
    btRigidBody& bulletBody = *body.body_;
    const btTransform frame = BodyFrame(body);
    bulletBody.setWorldTransform(frame);
    bulletBody.setInterpolationWorldTransform(frame);
    bulletBody.setLinearVelocity(ToBullet(body.velocity_));
    bulletBody.setAngularVelocity(btVector3(0, 0, 0));
    bulletBody.setInterpolationLinearVelocity(ToBullet(body.velocity_));
    bulletBody.setInterpolationAngularVelocity(btVector3(0, 0, 0));
    bulletBody.clearForces();
    body.realized_ = true;
    InsertBody(body);
    InvalidateCollidersBelow(body.gameObject(), body);
}

void PhysicsWorld::InvalidateCollidersBelow(GameObject& object, Rigidbody& body) {
    for (const auto& component : object.components()) {
        auto* collider = dynamic_cast<Collider*>(component.get());
        if (collider && collider->world_ == this && collider->realized_ &&
            collider->body_ != &body && ResolveBody(*collider) == &body) {
            Invalidate(*collider);
        }
    }
    for (Transform* child : object.transform().children())
        InvalidateCollidersBelow(child->gameObject(), body);
}

void PhysicsWorld::RefreshBody(Rigidbody& body) {
    if (!body.realized_) return;
    // Bullet sorts bodies into static, kinematic and dynamic when they are added.
    world_->removeRigidBody(body.body_.get());
    InsertBody(body);
}

void PhysicsWorld::InsertBody(Rigidbody& body) {
    btRigidBody& bulletBody = *body.body_;
    ApplySettings(body);
    world_->addRigidBody(&bulletBody, kBodyGroup, kAllGroups);
    if (body.isKinematic_) {
        bulletBody.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        bulletBody.forceActivationState(ACTIVE_TAG);
        bulletBody.setDeactivationTime(0.0f);
    }
}

void PhysicsWorld::ApplySettings(Rigidbody& body) {
    btRigidBody& bulletBody = *body.body_;
    // setMassProps sets or clears the static flag itself; the kinematic flag goes after it.
    if (body.isKinematic_) {
        bulletBody.setMassProps(0.0f, btVector3(0, 0, 0));
        bulletBody.setCollisionFlags(bulletBody.getCollisionFlags() |
                                     btCollisionObject::CF_KINEMATIC_OBJECT);
        bulletBody.setLinearVelocity(btVector3(0, 0, 0));
        bulletBody.setAngularVelocity(btVector3(0, 0, 0));
    } else {
        bulletBody.setMassProps(body.mass_, InertiaOf(body));
        bulletBody.setCollisionFlags(bulletBody.getCollisionFlags() &
                                     ~btCollisionObject::CF_KINEMATIC_OBJECT);
    }
    bulletBody.updateInertiaTensor();
    const bool pulled = body.useGravity_ && !body.isKinematic_;
    bulletBody.setFlags(pulled ? bulletBody.getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                               : bulletBody.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    bulletBody.setGravity(pulled ? ToBullet(gravity_) : btVector3(0, 0, 0));
}

btVector3 PhysicsWorld::InertiaOf(const Rigidbody& body) {
    btVector3 inertia(0, 0, 0);
    body.body_->getCollisionShape()->calculateLocalInertia(body.mass_, inertia);
    return inertia;
}

void PhysicsWorld::Reframe(Rigidbody& body) {
    const btTransform frame = BodyFrame(body);
    body.body_->setWorldTransform(frame);
    body.body_->setInterpolationWorldTransform(frame);
    ReshapeBody(body);
}

void PhysicsWorld::ReshapeBody(Rigidbody& body) {
    btRigidBody& bulletBody = *body.body_;
    btCompoundShape& compound = *body.compound_;
    while (compound.getNumChildShapes() > 0)
        compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
    int solids = 0;
    Collider* solid = nullptr;
    for (Collider* collider : body.attached_) {
        if (collider->inBody_) {
            ++solids;
            solid = collider;
        }
    }
    // One solid collider centred on the body is the body's shape itself: the pairs of a
    // compound cost more and allocate whenever they are made.
    btCollisionShape* shape = &compound;
    if (solids == 1 && NearlyEqual(FrameInBody(*solid, body), btTransform::getIdentity())) {
        shape = solid->shape_.get();
    } else {
        for (Collider* collider : body.attached_) {
            if (collider->inBody_)
                compound.addChildShape(FrameInBody(*collider, body), collider->shape_.get());
        }
    }
    if (shape != bulletBody.getCollisionShape()) {
        // Bullet keys a body's pairs and algorithms on its shape type.
        world_->removeRigidBody(&bulletBody);
        bulletBody.setCollisionShape(shape);
        InsertBody(body);
    } else {
        if (!body.isKinematic_) {
            bulletBody.setMassProps(body.mass_, InertiaOf(body));
            bulletBody.updateInertiaTensor();
        }
        world_->updateSingleAabb(&bulletBody);
    }
    if (!body.isKinematic_) bulletBody.activate(true);
}

void PhysicsWorld::Realize(Collider& collider) {
    collider.pending_ = false;
    ReleaseProxyBlocks(collider.proxyBlocksReserved_);
    Rigidbody* body = ResolveBody(collider);
    EnsureShape(collider);
    collider.body_ = body;
    collider.realized_ = true;
    collider.realizedLayer_ = collider.gameObject().layer;
    if (body) body->attached_.push_back(&collider);

    if (body && !collider.isTrigger_) {
        collider.inBody_ = true;
        ReshapeBody(*body);
        return;
    }
    // A trigger on a body follows it as an object of its own, so that it can overlap without
    // pushing; static colliders are objects of their own anyway.
    if (!collider.object_) collider.object_ = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *collider.object_;
    object.setCollisionShape(collider.shape_.get());
    const btTransform frame = ShapeFrame(collider);
    object.setWorldTransform(frame);
    object.setInterpolationWorldTransform(frame);
    int flags = collider.isTrigger_ ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
    flags |= body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    object.setCollisionFlags(flags);
    world_->addCollisionObject(&object, body ? kBodyGroup : kStaticGroup,
                               body ? kAllGroups : kAllGroups & ~kStaticGroup);
    if (body) {
        object.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        object.forceActivationState(ACTIVE_TAG);
        wokenStatics_.push_back(&collider);
    }
}

void PhysicsWorld::Unrealize(Collider& collider) {
    if (!collider.realized_) return;
    Rigidbody* body = collider.body_;
    collider.realized_ = false;
    collider.body_ = nullptr;
    if (body) std::erase(body->attached_, &collider);
    if (collider.inBody_) {
        collider.inBody_ = false;
        ReshapeBody(*body);
    } else {
        world_->removeCollisionObject(collider.object_.get());
    }
    std::erase(wokenStatics_, &collider);
}

void PhysicsWorld::FollowBody(Collider& collider) {
    Rigidbody& body = *collider.body_;
    const bool wholeShape = body.body_->getCollisionShape() == collider.shape_.get();
    // On the body's own object and the body's whole shape, as a car's box is, the collider
    // stays where its centre, the centre of mass and the scale put it, and a change of any of
    // them rebuilds it or reframes the body: moving with its object it cannot leave the centre.
    if (wholeShape && &collider.gameObject() == &body.gameObject()) return;
    const btTransform local = FrameInBody(collider, body);
    if (wholeShape) {
        if (!NearlyEqual(local, btTransform::getIdentity()))
            ReshapeBody(body);  // moved off the body's centre: it needs a compound now
        return;
    }
    btCompoundShape& compound = *body.compound_;
    for (int i = 0; i < compound.getNumChildShapes(); ++i) {
        if (compound.getChildShape(i) != collider.shape_.get()) continue;
        if (!NearlyEqual(compound.getChildTransform(i), local)) {
            compound.updateChildTransform(i, local);
            if (!body.isKinematic_) body.body_->activate(true);
        }
        return;
    }
}

}  // namespace engine
