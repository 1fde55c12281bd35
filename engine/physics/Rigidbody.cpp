#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {
constexpr float kMinMass = 1e-6f;
}  // namespace

using bullet::ToBullet;
using bullet::ToGlm;

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
    if (world_) world_->Remove(*this);
    PhysicsWorld::ReleaseProxyBlocks(proxyBlocksReserved_);
}

void Rigidbody::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->Add(*this);
}

void Rigidbody::OnDisable() {
    if (!world_) return;
    world_->Prepare(*this);
    world_->Remove(*this);
}

btRigidBody* Rigidbody::Live() const {
    if (world_ && pending_) world_->Flush();
    return realized_ ? body_.get() : nullptr;
}

void Rigidbody::SetMass(float kilograms) {
    mass_ = std::max(kilograms, kMinMass);
    if (realized_) world_->RefreshBody(*this);
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (isKinematic_ == kinematic) return;
    isKinematic_ = kinematic;
    if (realized_) world_->RefreshBody(*this);
}

void Rigidbody::SetUseGravity(bool use) {
    if (useGravity_ == use) return;
    useGravity_ = use;
    if (realized_) world_->RefreshBody(*this);
}

glm::vec3 Rigidbody::velocity() const {
    if (const btRigidBody* body = Live()) return ToGlm(body->getLinearVelocity());
    return velocity_;
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
    if (isKinematic_) return;
    if (btRigidBody* body = Live()) {
        body->setLinearVelocity(ToBullet(velocity));
        body->activate(true);
    } else {
        velocity_ = velocity;
    }
}

void Rigidbody::SetCenterOfMass(const glm::vec3& localPoint) {
    centerOfMass_ = localPoint;
    if (realized_) world_->Reframe(*this);
}

glm::vec3 Rigidbody::position() const {
    return transform().position();
}

void Rigidbody::SetPosition(const glm::vec3& position) {
    moveTarget_.reset();
    transform().SetPosition(position);
}

void Rigidbody::MovePosition(const glm::vec3& position) {
    if (world_) {
        moveTarget_ = position;
    } else {
        transform().SetPosition(position);
    }
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (isKinematic_) return;
    btRigidBody* body = Live();
    if (!body) {
        // Outside a world only the immediate changes mean anything.
        if (mode == ForceMode::VelocityChange)
            velocity_ += force;
        else if (mode == ForceMode::Impulse)
            velocity_ += force / mass_;
        return;
    }
    switch (mode) {
        case ForceMode::Force:
            body->applyCentralForce(ToBullet(force));
            break;
        case ForceMode::Acceleration:
            body->applyCentralForce(ToBullet(force * mass_));
            break;
        case ForceMode::Impulse:
            body->applyCentralImpulse(ToBullet(force));
            break;
        case ForceMode::VelocityChange:
            body->setLinearVelocity(body->getLinearVelocity() + ToBullet(force));
            break;
    }
    body->activate(true);
}

bool Rigidbody::IsSleeping() const {
    const btRigidBody* body = Live();
    return body && body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::WakeUp() {
    btRigidBody* body = Live();
    if (body && !isKinematic_) body->activate(true);
}

}  // namespace engine
