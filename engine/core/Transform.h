#pragma once
// Position, rotation and scale of a scene object, local to its parent and in the world.
// Left-handed: +x right, +y up, +z forward. Euler angles in degrees, applied z, x, y.
// The world pose is cached and recomputed on demand after the object or a parent moves.

#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace engine {

class GameObject;

enum class Space { Self, World };

class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    const glm::vec3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const glm::vec3& position);
    const glm::quat& localRotation() const { return localRotation_; }
    void SetLocalRotation(const glm::quat& rotation);
    /// Euler degrees, each in 0..360.
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);
    const glm::vec3& localScale() const { return localScale_; }
    void SetLocalScale(const glm::vec3& scale);
    void SetLocalPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);

    glm::vec3 position() const;
    void SetPosition(const glm::vec3& position);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& rotation);
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    void SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);
    /// World scale as the product of the local scales up the hierarchy.
    glm::vec3 lossyScale() const;

    glm::vec3 forward() const;  ///< world +z of this object
    glm::vec3 right() const;    ///< world +x of this object
    glm::vec3 up() const;       ///< world +y of this object

    const glm::mat4& localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;

    Transform* parent() const { return parent_; }
    /// Re-parents; with worldPositionStays the world pose is kept, otherwise the local one.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    /// Room for this many children, for a parent that takes many for a moment.
    void ReserveChildren(std::size_t count) { children_.reserve(count); }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_.at(static_cast<size_t>(index)); }
    /// A child by name, or a path of names separated by '/'; nullptr when missing.
    Transform* Find(std::string_view path) const;
    Transform* root();
    bool IsChildOf(const Transform& other) const;

    /// Moves by translation in this object's own axes (Self) or in world axes.
    void Translate(const glm::vec3& translation, Space relativeTo = Space::Self);
    /// Turns by Euler degrees about the own axes (Self) or world axes.
    void Rotate(const glm::vec3& eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(const glm::vec3& axis, float angleDegrees, Space relativeTo = Space::Self);
    /// Turns about a world axis through a world point, moving and rotating the object.
    void RotateAround(const glm::vec3& point, const glm::vec3& axis, float angleDegrees);
    /// Turns so that forward points at target, up leaning to worldUp.
    void LookAt(const glm::vec3& target, const glm::vec3& worldUp = {0, 1, 0});
    void LookAt(const Transform& target, const glm::vec3& worldUp = {0, 1, 0});

    glm::vec3 TransformPoint(const glm::vec3& point) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& point) const;
    /// Rotation only; length kept.
    glm::vec3 TransformDirection(const glm::vec3& direction) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& direction) const;
    /// Rotation and scale.
    glm::vec3 TransformVector(const glm::vec3& vector) const;

    /// Set whenever this object or a parent moves; systems that mirror the pose (physics)
    /// clear it after reading.
    bool hasChanged = true;

  private:
    friend class GameObject;
    friend class Engine;
    void MarkDirty();
    void UpdateWorld() const;
    void DetachFromParent();

    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};

    mutable bool worldDirty_ = true;
    mutable glm::vec3 worldPosition_{0.0f};
    mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::vec3 worldScale_{1.0f};
    mutable glm::mat4 localToWorld_{1.0f};
    /// The inverse of localToWorld_, made when first asked for after each change: the
    /// children placed in world space (the pool's cars, each frame) all ask for it.
    mutable bool worldToLocalDirty_ = true;
    mutable glm::mat4 worldToLocal_{1.0f};
};

}  // namespace engine
