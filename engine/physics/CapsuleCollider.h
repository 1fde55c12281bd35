#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A capsule volume: a cylinder with half-ball ends along one local axis.
class CapsuleCollider final : public Collider {
  public:
    enum class Direction { X = 0, Y = 1, Z = 2 };

    /// Of the ends and the cylinder, in the object's local space (m); default 0.5.
    float radius() const { return radius_; }
    void SetRadius(float radius);
    /// End to end, ends included, in the object's local space (m); default 2. Never less than
    /// twice the radius.
    float height() const { return height_; }
    void SetHeight(float height);
    /// The local axis the capsule runs along; default Y.
    Direction direction() const { return direction_; }
    void SetDirection(Direction direction);

    Bounds bounds() const override;

  protected:
    std::unique_ptr<btCollisionShape> BuildShape(const glm::vec3& scale) const override;

  private:
    struct WorldSize {
        float radius;
        float halfSegment;  ///< half the distance between the centres of the two ends
    };
    WorldSize SizeAt(const glm::vec3& scale) const;

    float radius_ = 0.5f;
    float height_ = 2.0f;
    Direction direction_ = Direction::Y;
};

}  // namespace engine
