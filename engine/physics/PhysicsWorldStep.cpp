// The physics step and the queries: transforms into Bullet, one Bullet step, poses back,
// contacts out; ray casts against the state the last step left.
#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/BulletLinks.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsDispatcher.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastQuery.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {
// Longer rays are cut here: far beyond the fog line, short enough for float precision.
constexpr float kMaxRayDistance = 100000.0f;
}  // namespace

using bullet::BodyFrame;
using bullet::ShapeFrame;
using bullet::ToBullet;
using bullet::ToGlm;

void PhysicsWorld::Step(float dt) {
    Flush();
    if (layers_.revision() != pairsRevision_) {
        pairsRevision_ = layers_.revision();
        JudgeAllPairsAgain();
    }
    SyncBodies();
    SyncColliders();
    // One step of exactly dt: no substeps, no interpolation.
    world_->stepSimulation(dt, 0, dt);
    SettleStatics();
    WriteBackBodies();
    contacts_.Collect(*dispatcher_);
    contacts_.Deliver();
}

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
    gravity_ = gravity;
    world_->setGravity(ToBullet(gravity));
    // Bullet only tells the awake bodies; resting ones must feel the change too.
    for (Rigidbody* body : bodies_) {
        if (!body->realized_ || body->isKinematic_ || !body->useGravity_) continue;
        body->body_->setGravity(ToBullet(gravity));
        body->body_->activate(true);
    }
}

void PhysicsWorld::SyncBodies() {
    for (Rigidbody* body : bodies_) {
        btRigidBody& bulletBody = *body->body_;
        Transform& transform = body->transform();
        if (body->moveTarget_) {
            // The transform takes the target now, so that colliders on children follow in
            // this very step; a kinematic body gets the velocity of the move from Bullet.
            transform.SetPosition(*body->moveTarget_);
            body->moveTarget_.reset();
            const btTransform frame = BodyFrame(*body);
            bulletBody.setWorldTransform(frame);
            if (!body->isKinematic_) {
                bulletBody.setInterpolationWorldTransform(frame);
                bulletBody.activate(true);
            }
        } else if (transform.hasChanged) {
            // Moved by its transform: a teleport, with no velocity from the jump.
            const btTransform frame = BodyFrame(*body);
            if (body->isKinematic_) {
                bulletBody.setWorldTransform(frame);
                bulletBody.setInterpolationWorldTransform(frame);
            } else {
                bulletBody.setCenterOfMassTransform(frame);
                bulletBody.activate(true);
            }
        }
        if (!body->isKinematic_) body->stepVelocity_ = ToGlm(bulletBody.getLinearVelocity());
    }
}

void PhysicsWorld::SyncColliders() {
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        Collider& collider = *colliders_[i];
        if (collider.realized_ && collider.gameObject().layer != collider.realizedLayer_) {
            collider.realizedLayer_ = collider.gameObject().layer;
            JudgePairsAgain(collider.inBody_ ? *collider.body_->body_ : *collider.object_);
        }
        Transform& transform = collider.transform();
        if (!transform.hasChanged || !collider.realized_) continue;
        const bool leftItsBody =
            collider.body_ && !transform.IsChildOf(collider.body_->transform());
        if (leftItsBody || collider.WorldScale() != collider.shapeScale_) {
            Unrealize(collider);
            Realize(collider);
        } else if (collider.inBody_) {
            FollowBody(collider);
        } else {
            collider.object_->setWorldTransform(ShapeFrame(collider));
            if (!collider.body_) {
                collider.object_->forceActivationState(ACTIVE_TAG);
                wokenStatics_.push_back(&collider);
                contacts_.WakePartners(collider);
            }
        }
        // Only cleared after the world pose was read, which leaves the parents clean too.
        transform.hasChanged = false;
    }
    for (Rigidbody* body : bodies_) body->transform().hasChanged = false;
}

void PhysicsWorld::SettleStatics() {
    for (Collider* collider : wokenStatics_) {
        if (collider->realized_ && !collider->body_)
            collider->object_->forceActivationState(ISLAND_SLEEPING);
    }
    wokenStatics_.clear();
}

void PhysicsWorld::WriteBackBodies() {
    for (Rigidbody* body : bodies_) {
        const btRigidBody& bulletBody = *body->body_;
        if (body->isKinematic_) {
            body->stepVelocity_ = ToGlm(bulletBody.getLinearVelocity());
            continue;
        }
        if (!bulletBody.isActive()) continue;
        const btTransform& frame = bulletBody.getWorldTransform();
        const glm::quat rotation = glm::normalize(ToGlm(frame.getRotation()));
        Transform& transform = body->transform();
        const glm::vec3 offset = rotation * (transform.lossyScale() * body->centerOfMass_);
        transform.SetPositionAndRotation(ToGlm(frame.getOrigin()) - offset, rotation);
        // Bullet already has this pose: read it (cleaning the cache) and clear the flag.
        (void)transform.position();
        transform.hasChanged = false;
    }
}

namespace {

/// Offers the pair cache every proxy whose tree leaf overlaps the searched one's.
struct PairOffer final : btDbvt::ICollide {
    PairOffer(btBroadphaseProxy& proxy, btOverlappingPairCache& cache)
        : proxy(proxy), cache(cache) {}
    void Process(const btDbvtNode* leaf) override {
        auto* other = static_cast<btBroadphaseProxy*>(leaf->data);
        if (other != &proxy) cache.addOverlappingPair(&proxy, other);
    }
    btBroadphaseProxy& proxy;
    btOverlappingPairCache& cache;
};

}  // namespace

void PhysicsWorld::FindPairsAgain(btCollisionObject& object) {
    auto* proxy = static_cast<btDbvtProxy*>(object.getBroadphaseHandle());
    if (!proxy) return;
    auto& broadphase = static_cast<btDbvtBroadphase&>(*broadphase_);
    PairOffer offer(*proxy, *broadphase.getOverlappingPairCache());
    // Grown once: a layer changed during a ride looks for its pairs without allocating.
    thread_local btNodeStack stack;
    for (const btDbvt& tree : broadphase.m_sets)
        tree.collideTVNoStackAlloc(tree.m_root, proxy->leaf->volume, stack, offer);
}

void PhysicsWorld::JudgePairsAgain(btCollisionObject& object) {
    if (const btBroadphaseProxy* proxy = object.getBroadphaseHandle())
        dispatcher_->DropPartedPairs(*broadphase_->getOverlappingPairCache(), proxy);
    FindPairsAgain(object);
}

void PhysicsWorld::JudgeAllPairsAgain() {
    dispatcher_->DropPartedPairs(*broadphase_->getOverlappingPairCache());
    for (Collider* collider : colliders_) {
        if (collider->realized_)
            FindPairsAgain(collider->inBody_ ? *collider->body_->body_ : *collider->object_);
    }
}

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           std::uint32_t layerMask, RaycastHit& hit) {
    const float length = glm::length(direction);
    if (!(length > 1e-6f) || !(maxDistance > 0.0f)) return false;
    Flush();
    const glm::vec3 unit = direction / length;
    const float reach = std::min(maxDistance, kMaxRayDistance);
    const btVector3 from = ToBullet(origin);
    const btVector3 to = ToBullet(origin + unit * reach);
    RaycastQuery query(from, to, layerMask);
    broadphase_->rayTest(from, to, query);
    Collider* collider = query.collider();
    if (!collider) return false;
    hit.collider = collider;
    hit.gameObject = &collider->gameObject();
    hit.rigidbody = collider->attachedRigidbody();
    hit.distance = query.fraction() * reach;
    hit.point = origin + unit * hit.distance;
    hit.normal = ToGlm(query.normal());
    return true;
}

}  // namespace engine
