#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A box volume, turned and scaled with its object (non-uniform scale included).
class BoxCollider final : public Collider {
  public:
    /// Full edge lengths in the object's local space (m); default 1×1×1.
    const glm::vec3& size() const { return size_; }
    void SetSize(const glm::vec3& size);

    Bounds bounds() const override;

  protected:
    std::unique_ptr<btCollisionShape> BuildShape(const glm::vec3& scale) const override;

  private:
    glm::vec3 size_{1.0f};
};

}  // namespace engine
