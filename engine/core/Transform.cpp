#include "engine/core/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"

namespace engine {

void Transform::MarkDirty() {
    // A child is only ever cleaned after its parent, so the children of a dirty, changed
    // transform are dirty and changed already.
    if (worldDirty_ && hasChanged) return;
    hasChanged = true;
    worldDirty_ = true;
    for (Transform* child : children_) child->MarkDirty();
}

namespace {

// The affine product parent × local, summed in the order glm's 4×4 product sums, without its
// products by the bottom row's zeros and one.
glm::mat4 AffineProduct(const glm::mat4& parent, const glm::mat4& local) {
    glm::mat4 result(1.0f);
    for (int j = 0; j < 3; ++j) {
        result[j] = parent[0] * local[j][0] + parent[1] * local[j][1] + parent[2] * local[j][2];
        result[j][3] = 0.0f;
    }
    result[3] =
        parent[0] * local[3][0] + parent[1] * local[3][1] + parent[2] * local[3][2] + parent[3];
    result[3][3] = 1.0f;
    return result;
}

}  // namespace

void Transform::UpdateWorld() const {
    if (!worldDirty_) return;
    // Translation × rotation × scale, as glm's products make it: the rotation's columns
    // scaled, the position last.
    const glm::mat3 turn = glm::mat3_cast(localRotation_);
    glm::mat4 local(1.0f);
    for (int j = 0; j < 3; ++j) local[j] = glm::vec4(turn[j] * localScale_[j], 0.0f);
    local[3] = glm::vec4(localPosition_, 1.0f);
    if (parent_) {
        localToWorld_ = AffineProduct(parent_->localToWorldMatrix(), local);
        worldPosition_ = glm::vec3(localToWorld_[3]);
        worldRotation_ = glm::normalize(parent_->rotation() * localRotation_);
        worldScale_ = parent_->lossyScale() * localScale_;
    } else {
        localToWorld_ = local;
        worldPosition_ = localPosition_;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    }
    worldDirty_ = false;
    worldToLocalDirty_ = true;
}

void Transform::SetLocalPosition(const glm::vec3& position) {
    localPosition_ = position;
    MarkDirty();
}

void Transform::SetLocalRotation(const glm::quat& rotation) {
    localRotation_ = glm::normalize(rotation);
    MarkDirty();
}

void Transform::SetLocalPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
    localPosition_ = position;
    localRotation_ = glm::normalize(rotation);
    MarkDirty();
}

glm::vec3 Transform::localEulerAngles() const {
    return math::QuatToEuler(localRotation_);
}
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    SetLocalRotation(math::EulerToQuat(degrees));
}

void Transform::SetLocalScale(const glm::vec3& scale) {
    localScale_ = scale;
    MarkDirty();
}

glm::vec3 Transform::position() const {
    UpdateWorld();
    return worldPosition_;
}

void Transform::SetPosition(const glm::vec3& position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

glm::quat Transform::rotation() const {
    UpdateWorld();
    return worldRotation_;
}

void Transform::SetRotation(const glm::quat& rotation) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
    if (parent_) {
        SetLocalPositionAndRotation(parent_->InverseTransformPoint(position),
                                    glm::inverse(parent_->rotation()) * rotation);
    } else {
        SetLocalPositionAndRotation(position, rotation);
    }
}

glm::vec3 Transform::eulerAngles() const {
    return math::QuatToEuler(rotation());
}
void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(math::EulerToQuat(degrees));
}

glm::vec3 Transform::lossyScale() const {
    UpdateWorld();
    return worldScale_;
}

glm::vec3 Transform::forward() const {
    return rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Transform::right() const {
    return rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Transform::up() const {
    return rotation() * glm::vec3(0, 1, 0);
}

const glm::mat4& Transform::localToWorldMatrix() const {
    UpdateWorld();
    return localToWorld_;
}

glm::mat4 Transform::worldToLocalMatrix() const {
    UpdateWorld();
    if (worldToLocalDirty_) {
        worldToLocal_ = glm::inverse(localToWorld_);
        worldToLocalDirty_ = false;
    }
    return worldToLocal_;
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && (parent == this || parent->IsChildOf(*this))) return;  // would make a loop
    const glm::vec3 worldPosition = position();
    const glm::quat worldRotation = rotation();
    const glm::vec3 worldScale = lossyScale();
    const bool wasActive = owner_.activeInHierarchy();
    owner_.TouchTree();
    DetachFromParent();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    owner_.TouchTree();
    if (worldPositionStays) {
        if (parent_) {
            localPosition_ = parent_->InverseTransformPoint(worldPosition);
            localRotation_ = glm::normalize(glm::inverse(parent_->rotation()) * worldRotation);
            localScale_ = worldScale / parent_->lossyScale();
        } else {
            localPosition_ = worldPosition;
            localRotation_ = worldRotation;
            localScale_ = worldScale;
        }
    }
    MarkDirty();
    owner_.OnParentChanged(wasActive);
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->children_) {
            if (child->owner_.name == name) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &other) return true;
    }
    return false;
}

void Transform::Translate(const glm::vec3& translation, Space relativeTo) {
    SetPosition(position() +
                (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space relativeTo) {
    const glm::quat turn = math::EulerToQuat(eulerDegrees);
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRotation_ * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::Rotate(const glm::vec3& axis, float angleDegrees, Space relativeTo) {
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRotation_ * math::AngleAxis(angleDegrees, axis));
    } else {
        SetRotation(math::AngleAxis(angleDegrees, axis) * rotation());
    }
}

void Transform::RotateAround(const glm::vec3& point, const glm::vec3& axis, float angleDegrees) {
    const glm::quat turn = math::AngleAxis(angleDegrees, axis);
    SetPositionAndRotation(point + turn * (position() - point), turn * rotation());
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    const glm::vec3 direction = target - position();
    if (glm::dot(direction, direction) < 1e-12f) return;
    SetRotation(math::LookRotation(direction, worldUp));
}

void Transform::LookAt(const Transform& target, const glm::vec3& worldUp) {
    LookAt(target.position(), worldUp);
}

glm::vec3 Transform::TransformPoint(const glm::vec3& point) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& point) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& direction) const {
    return rotation() * direction;
}

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& direction) const {
    return glm::inverse(rotation()) * direction;
}

glm::vec3 Transform::TransformVector(const glm::vec3& vector) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(vector, 0.0f));
}

}  // namespace engine
