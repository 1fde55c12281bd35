// World bounds of colliders under a turned, scaled parent.
#include <functional>

#include <glm/geometric.hpp>

#include "engine/core/MathUtil.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace physics_test {
namespace {

using engine::GameObject;

TEST_F(PhysicsTest, BoundsFollowATurnedScaledParent) {
    // The parent turns a quarter right, so the child's local x runs along world -z and its
    // local z along world +x; world scale (2, 1, 2).
    GameObject* parent = GameObject::Create("Truck");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetEulerAngles({0, 90, 0});
    parent->transform().SetLocalScale({2, 1, 1});
    GameObject* child = GameObject::Create("Cargo", &parent->transform());
    child->transform().SetLocalPosition({1, 0, 0});
    child->transform().SetLocalScale({1, 1, 2});

    struct Case {
        const char* kind;
        std::function<engine::Collider*(GameObject&)> make;
        glm::vec3 min;
        glm::vec3 max;
    };
    const Case cases[] = {
        {"box 1×2×3",
         [](GameObject& o) {
             auto* box = o.AddComponent<engine::BoxCollider>();
             box->SetSize({1, 2, 3});
             return box;
         },
         {7, -1, -4},
         {13, 1, -2}},
        {"sphere r 0.5",
         [](GameObject& o) {
             auto* sphere = o.AddComponent<engine::SphereCollider>();
             sphere->SetRadius(0.5f);
             return sphere;
         },
         {9, -1, -4},
         {11, 1, -2}},
        {"capsule along z, r 0.5, h 4",
         [](GameObject& o) {
             auto* capsule = o.AddComponent<engine::CapsuleCollider>();
             capsule->SetDirection(engine::CapsuleCollider::Direction::Z);
             capsule->SetHeight(4.0f);
             return capsule;
         },
         {6, -1, -4},
         {14, 1, -2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        engine::Collider* collider = c.make(*child);
        collider->SetCenter({0.5f, 0, 0});  // 1 m along world -z after the parent's scale
        const engine::Bounds bounds = collider->bounds();
        EXPECT_NEAR(glm::length(bounds.min - c.min), 0.0f, 1e-4f);
        EXPECT_NEAR(glm::length(bounds.max - c.max), 0.0f, 1e-4f);
        EXPECT_NEAR(glm::length(bounds.center - glm::vec3(10, 0, -3)), 0.0f, 1e-4f);
        EXPECT_NEAR(glm::length(bounds.size - (c.max - c.min)), 0.0f, 1e-4f);
        engine::Destroy(collider);
        Step();
    }
}

}  // namespace
}  // namespace physics_test
