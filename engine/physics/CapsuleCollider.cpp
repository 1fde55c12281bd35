#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <glm/mat3x3.hpp>

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(Direction direction) {
    direction_ = direction;
    ShapeChanged();
}

CapsuleCollider::WorldSize CapsuleCollider::SizeAt(const glm::vec3& scale) const {
    const int axis = static_cast<int>(direction_);
    const float along = scale[axis];
    const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    const float radius = std::abs(radius_) * across;
    const float height = std::max(std::abs(height_) * along, 2.0f * radius);
    return {radius, 0.5f * height - radius};
}

Bounds CapsuleCollider::bounds() const {
    const WorldSize size = SizeAt(WorldScale());
    const glm::mat3 turn = glm::mat3_cast(WorldRotation());
    const glm::vec3 segment = turn[static_cast<int>(direction_)] * size.halfSegment;
    return Bounds::FromCenterExtents(WorldCenter(), glm::abs(segment) + glm::vec3(size.radius));
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(const glm::vec3& scale) const {
    const WorldSize size = SizeAt(scale);
    const float segment = 2.0f * size.halfSegment;
    switch (direction_) {
        case Direction::X:
            return std::make_unique<btCapsuleShapeX>(size.radius, segment);
        case Direction::Z:
            return std::make_unique<btCapsuleShapeZ>(size.radius, segment);
        case Direction::Y:
            break;
    }
    return std::make_unique<btCapsuleShape>(size.radius, segment);
}

}  // namespace engine
