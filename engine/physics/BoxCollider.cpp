#include "engine/physics/BoxCollider.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <glm/mat3x3.hpp>

#include "engine/physics/BulletConvert.h"

namespace engine {
namespace {
// Bullet keeps a collision margin inside the box; thin boxes (walls, flat triggers) get a
// thinner one so that it never exceeds their half thickness.
constexpr float kDefaultMargin = 0.04f;
constexpr float kMinHalfExtent = 1e-4f;
}  // namespace

void BoxCollider::SetSize(const glm::vec3& size) {
    size_ = size;
    ShapeChanged();
}

Bounds BoxCollider::bounds() const {
    const glm::vec3 half = glm::abs(size_) * 0.5f * WorldScale();
    const glm::mat3 turn = glm::mat3_cast(WorldRotation());
    const glm::vec3 extents =
        glm::abs(turn[0]) * half.x + glm::abs(turn[1]) * half.y + glm::abs(turn[2]) * half.z;
    return Bounds::FromCenterExtents(WorldCenter(), extents);
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(const glm::vec3& scale) const {
    const glm::vec3 half = glm::max(glm::abs(size_) * 0.5f * scale, glm::vec3(kMinHalfExtent));
    auto box = std::make_unique<btBoxShape>(bullet::ToBullet(half));
    box->setMargin(std::min(kDefaultMargin, 0.5f * std::min({half.x, half.y, half.z})));
    return box;
}

}  // namespace engine
