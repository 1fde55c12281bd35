#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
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

// World placement down a chain of parents as they move one after another: the world matrix is
// the product of each level's translation, rotation and scale, and placing a child in world
// space (which goes through its parent's inverse) lands it where asked, each time.
TEST(Transform, WorldPlacementFollowsEveryMoveOfTheParents) {
    Engine engine;
    engine::Transform& top = GameObject::Create("top")->transform();
    engine::Transform& middle = GameObject::Create("middle", &top)->transform();
    engine::Transform& child = GameObject::Create("child", &middle)->transform();
    child.SetLocalPosition({0.5f, -1, 2});
    child.SetLocalScale({1, 3, 0.5f});
    const auto localMatrix = [](const engine::Transform& t) {
        return glm::scale(
            glm::translate(glm::mat4(1.0f), t.localPosition()) * glm::mat4_cast(t.localRotation()),
            t.localScale());
    };
    struct Move {
        engine::Transform* moved;
        glm::vec3 position;
        glm::vec3 euler;
        glm::vec3 scale;
        glm::vec3 target;  ///< where the child is placed afterwards, in world space
    };
    const Move moves[] = {
        {&top, {10, 0, 0}, {0, 90, 0}, {2, 2, 2}, {3, 4, 5}},
        {&middle, {0, 1, -3}, {30, 0, 10}, {1, 0.5f, 2}, {-7, 2, 1}},
        {&top, {-4, 2, 100}, {0, -45, 0}, {1, 1, 1}, {0, 0, 0}},
        {&middle, {2, 0, 0}, {0, 0, 0}, {3, 1, 1}, {12, -1, 96}},
    };
    for (const Move& move : moves) {
        SCOPED_TRACE(move.moved->gameObject().name);
        move.moved->SetLocalPosition(move.position);
        move.moved->SetLocalEulerAngles(move.euler);
        move.moved->SetLocalScale(move.scale);
        const glm::mat4 expected = localMatrix(top) * localMatrix(middle) * localMatrix(child);
        for (int column = 0; column < 4; ++column)
            ExpectNear(glm::vec3(child.localToWorldMatrix()[column]), glm::vec3(expected[column]));
        ExpectNear(child.InverseTransformPoint(child.TransformPoint({1, 2, 3})), {1, 2, 3});
        child.SetPosition(move.target);
        ExpectNear(child.position(), move.target, 1e-3f);
    }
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
