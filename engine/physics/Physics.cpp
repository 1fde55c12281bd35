#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {
const glm::vec3 kDefaultGravity{0.0f, -9.81f, 0.0f};
}  // namespace

glm::vec3 Physics::gravity() {
    const PhysicsWorld* world = PhysicsWorld::Current();
    return world ? world->gravity() : kDefaultGravity;
}

void Physics::SetGravity(const glm::vec3& gravity) {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->SetGravity(gravity);
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (PhysicsWorld* world = PhysicsWorld::Current())
        world->layerCollisionMatrix().SetIgnored(a, b, ignore);
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    const PhysicsWorld* world = PhysicsWorld::Current();
    return world && world->layerCollisionMatrix().IsIgnored(a, b);
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                      std::uint32_t layerMask, RaycastHit& hit) {
    PhysicsWorld* world = PhysicsWorld::Current();
    return world && world->Raycast(origin, direction, maxDistance, layerMask, hit);
}

std::optional<RaycastHit> Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                           float maxDistance, std::uint32_t layerMask) {
    RaycastHit hit;
    if (Raycast(origin, direction, maxDistance, layerMask, hit)) return hit;
    return std::nullopt;
}

}  // namespace engine
