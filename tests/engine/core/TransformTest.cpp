#include <gtest/gtest.h>

#include <glm/gtx/string_cast.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"

using engine::Engine;
using engine::GameObject;

namespace {

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance) << glm::to_string(a) << " vs " << glm::to_string(b);
    EXPECT_NEAR(a.y, b.y, tolerance) << glm::to_string(a) << " vs " << glm::to_string(b);
    EXPECT_NEAR(a.z, b.z, tolerance) << glm::to_string(a) << " vs " << glm::to_string(b);
}

TEST(Transform, EulerRoundTripsInZeroTo360) {
    Engine engine;
    engine::Transform& t = GameObject::Create("t")->transform();
    const glm::vec3 cases[] = {{10, 20, 30}, {350, 270, 5}, {0, 180, 0}, {45, 0, 300}, {89, 10, 0}};
    for (const glm::vec3& e : cases) {
        t.SetLocalEulerAngles(e);
        ExpectNear(t.localEulerAngles(), e, 2e-3f);
    }
    t.SetLocalEulerAngles({-10, -90, 370});
    ExpectNear(t.localEulerAngles(), {350, 270, 10}, 2e-3f);
}

TEST(Transform, EulerOrderIsZThenXThenY) {
    Engine engine;
    engine::Transform& t = GameObject::Create("t")->transform();
    t.SetLocalEulerAngles({90, 90, 0});
    // Pitch down first (forward → −y), then yaw leaves it pointing down.
    ExpectNear(t.forward(), {0, -1, 0});
    // Yaw alone turns forward to +x: left-handed, +y up.
    t.SetLocalEulerAngles({0, 90, 0});
    ExpectNear(t.forward(), {1, 0, 0});
    ExpectNear(t.right(), {0, 0, -1});
}

TEST(Transform, TurnedHalfwayFacesBackAndTranslatesInOwnAxes) {
    Engine engine;
    engine::Transform& t = GameObject::Create("t")->transform();
    t.SetEulerAngles({0, 180, 0});
    ExpectNear(t.forward(), {0, 0, -1});
    ExpectNear(t.right(), {-1, 0, 0});
    t.Translate({0, 0, 2});
    ExpectNear(t.position(), {0, 0, -2});
    t.Translate({0, 0, 2}, engine::Space::World);
    ExpectNear(t.position(), {0, 0, 0});
}

TEST(Transform, ParentingKeepsOrResetsWorldPose) {
    Engine engine;
    engine::Transform& parent = GameObject::Create("p")->transform();
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});

    engine::Transform& kept = GameObject::Create("kept")->transform();
    kept.SetPosition({10, 0, 4});
    kept.SetParent(&parent, true);
    ExpectNear(kept.position(), {10, 0, 4});
    ExpectNear(kept.localPosition(), {-2, 0, 0});

    engine::Transform& local = GameObject::Create("local")->transform();
    local.SetPosition({0, 0, 1});
    local.SetParent(&parent, false);
    ExpectNear(local.localPosition(), {0, 0, 1});
    ExpectNear(local.position(), {12, 0, 0});  // local +z of the parent is world +x, doubled

    parent.SetPosition({0, 0, 0});
    ExpectNear(local.position(), {2, 0, 0});
    EXPECT_EQ(parent.Find("local"), &local);
    ExpectNear(local.InverseTransformPoint(local.TransformPoint({1, 2, 3})), {1, 2, 3});
}

TEST(Transform, RotateAroundAndLookAt) {
    Engine engine;
    engine::Transform& t = GameObject::Create("t")->transform();
    t.SetPosition({1, 0, 0});
    t.RotateAround({0, 0, 0}, {0, 1, 0}, 90);
    ExpectNear(t.position(), {0, 0, -1});
    ExpectNear(t.forward(), {1, 0, 0});
    t.LookAt(glm::vec3(0, 0, 5));
    ExpectNear(t.forward(), {0, 0, 1});
}

}  // namespace
