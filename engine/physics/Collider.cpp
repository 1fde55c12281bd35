#include "engine/physics/Collider.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <glm/common.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider::Collider() = default;

Collider::~Collider() {
    if (world_) world_->Remove(*this);
    PhysicsWorld::ReleaseProxyBlocks(proxyBlocksReserved_);
}

void Collider::SetTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    if (world_) world_->Invalidate(*this);
}

void Collider::SetCenter(const glm::vec3& center) {
    center_ = center;
    if (world_) world_->Invalidate(*this);
}

void Collider::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->Add(*this);
}

void Collider::OnDisable() {
    if (!world_) return;
    world_->Prepare(*this);
    world_->Remove(*this);
}

void Collider::ShapeChanged() {
    shapeDirty_ = true;
    if (world_) world_->Invalidate(*this);
}

glm::vec3 Collider::WorldCenter() const {
    return transform().TransformPoint(center_);
}

glm::quat Collider::WorldRotation() const {
    return transform().rotation();
}

glm::vec3 Collider::WorldScale() const {
    return glm::abs(transform().lossyScale());
}

Rigidbody* Collider::PendingBody() const {
    return world_ ? world_->ResolveBody(*this) : nullptr;
}

}  // namespace engine
