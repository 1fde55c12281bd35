#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btSphereShape.h>

namespace engine {

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

float SphereCollider::WorldRadius(const glm::vec3& scale) const {
    return std::abs(radius_) * std::max({scale.x, scale.y, scale.z});
}

Bounds SphereCollider::bounds() const {
    return Bounds::FromCenterExtents(WorldCenter(), glm::vec3(WorldRadius(WorldScale())));
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(const glm::vec3& scale) const {
    return std::make_unique<btSphereShape>(WorldRadius(scale));
}

}  // namespace engine
