#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A ball volume; under non-uniform scale it takes the largest axis.
class SphereCollider final : public Collider {
  public:
    /// In the object's local space (m); default 0.5.
    float radius() const { return radius_; }
    void SetRadius(float radius);

    Bounds bounds() const override;

  protected:
    std::unique_ptr<btCollisionShape> BuildShape(const glm::vec3& scale) const override;

  private:
    float WorldRadius(const glm::vec3& scale) const;

    float radius_ = 0.5f;
};

}  // namespace engine
