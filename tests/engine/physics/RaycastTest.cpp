// Ray casts: the layer mask, layer 2, triggers, disabled and inactive colliders, the nearest
// hit, what a hit carries, and colliders that moved or were rescaled.
#include <cmath>
#include <optional>

#include <functional>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace physics_test {
namespace {

using engine::GameObject;
using engine::Physics;

constexpr std::uint32_t Layers(std::initializer_list<int> layers) {
    std::uint32_t mask = 0;
    for (int layer : layers) mask |= 1u << layer;
    return mask;
}

class RaycastTest : public PhysicsTest {
  protected:
    /// 1 m boxes down the +z axis, one of each kind a ray must tell apart.
    RaycastTest() {
        Place("IgnoreRaycast", 5, 2, false);
        Place("Trigger", 10, 9, true);
        Place("Disabled", 15, 0, false)->GetComponent<engine::BoxCollider>()->SetEnabled(false);
        Place("Inactive", 20, 0, false)->SetActive(false);
        Place("Solid", 25, 0, false);
        Place("Wall", 30, 9, false);
        Step();
    }

    static GameObject* Place(const char* name, float z, int layer, bool trigger) {
        GameObject* object = MakeBox(name, {0, 0, z}, glm::vec3(1.0f), trigger);
        object->layer = layer;
        return object;
    }

    static std::string NameHit(std::uint32_t mask, float maxDistance = Physics::kInfinity) {
        const std::optional<engine::RaycastHit> hit =
            Physics::Raycast({0, 0, 0}, {0, 0, 1}, maxDistance, mask);
        return hit ? hit->gameObject->name : "nothing";
    }
};

TEST_F(RaycastTest, NearestColliderInTheMaskIsHit) {
    struct Case {
        std::uint32_t mask;
        float maxDistance;
        const char* expected;
    };
    const Case cases[] = {
        {Physics::kAllLayers, Physics::kInfinity, "Trigger"},
        {Layers({9}), Physics::kInfinity, "Trigger"},
        {Layers({0, 2}), Physics::kInfinity, "Solid"},
        {Layers({2}), Physics::kInfinity, "nothing"},
        {Layers({0}), 24.0f, "nothing"},
        {Layers({0}), 25.0f, "Solid"},
        {Layers({5}), Physics::kInfinity, "nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << c.mask << " within " << c.maxDistance);
        EXPECT_EQ(NameHit(c.mask, c.maxDistance), c.expected);
    }
}

TEST_F(RaycastTest, HitCarriesColliderObjectBodyDistancePointAndNormal) {
    GameObject* car = Place("Car", 40, 20, false);
    engine::Rigidbody* body = AddBody(car, true);
    Step();
    engine::RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 2}, 100.0f, Layers({20}), hit));
    EXPECT_EQ(hit.collider, car->GetComponent<engine::BoxCollider>());
    EXPECT_EQ(hit.gameObject, car);
    EXPECT_EQ(hit.rigidbody, body);
    EXPECT_NEAR(hit.distance, 39.5f, 1e-3f);
    EXPECT_NEAR(glm::length(hit.point - glm::vec3(0, 0, 39.5f)), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::length(hit.normal - glm::vec3(0, 0, -1)), 0.0f, 1e-3f);

    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, Layers({9}), hit));
    EXPECT_EQ(hit.rigidbody, nullptr);
}

TEST_F(RaycastTest, TurnedBoxIsHitOnItsTurnedFace) {
    GameObject* sign = Place("Sign", 50, 12, false);
    sign->transform().SetEulerAngles({0, 30, 0});
    Step();
    const auto hit = Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, Layers({12}));
    ASSERT_TRUE(hit);
    const float cos30 = std::sqrt(3.0f) / 2.0f;
    EXPECT_NEAR(hit->distance, 50.0f - 0.5f / cos30, 1e-3f);
    EXPECT_NEAR(hit->normal.z, -cos30, 1e-3f);
    EXPECT_NEAR(std::abs(hit->normal.x), 0.5f, 1e-3f);
}

TEST_F(RaycastTest, BallsAndCapsulesAreHitOnTheirSurface) {
    using Direction = engine::CapsuleCollider::Direction;
    const auto capsule = [](Direction direction) {
        return [direction](GameObject& o) {
            auto* c = o.AddComponent<engine::CapsuleCollider>();
            c->SetRadius(0.5f);
            c->SetHeight(3.0f);
            c->SetDirection(direction);
        };
    };
    struct Case {
        const char* shape;
        std::function<void(GameObject&)> make;
        glm::vec3 origin;
        float distance;
        glm::vec3 normal;
    };
    const Case cases[] = {
        {"ball r 1, dead centre",
         [](GameObject& o) { o.AddComponent<engine::SphereCollider>()->SetRadius(1.0f); },
         {0, 0, 0},
         59.0f,
         {0, 0, -1}},
        {"ball r 1, 0.6 off centre",
         [](GameObject& o) { o.AddComponent<engine::SphereCollider>()->SetRadius(1.0f); },
         {0.6f, 0, 0},
         59.2f,
         {0.6f, 0, -0.8f}},
        // 3 m end to end: the centres of the ends are 1 m either side.
        {"capsule across the ray", capsule(Direction::X), {0.9f, 0, 0}, 59.5f, {0, 0, -1}},
        {"capsule across, on its end",
         capsule(Direction::X),
         {1.3f, 0, 0},
         59.6f,
         {0.6f, 0, -0.8f}},
        {"capsule along the ray", capsule(Direction::Z), {0, 0, 0}, 58.5f, {0, 0, -1}},
        {"capsule along, off its axis",
         capsule(Direction::Z),
         {0.4f, 0, 0},
         58.7f,
         {0.8f, 0, -0.6f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        GameObject* target = GameObject::Create("Target");
        target->layer = 13;
        target->transform().SetPosition({0, 0, 60});
        c.make(*target);
        Step();
        const auto hit = Physics::Raycast(c.origin, {0, 0, 1}, 100.0f, Layers({13}));
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
        EXPECT_NEAR(glm::length(hit->normal - glm::normalize(c.normal)), 0.0f, 1e-4f);
        EXPECT_FALSE(Physics::Raycast(c.origin + glm::vec3(0, 0, c.distance + 0.01f), {0, 0, 1},
                                      100.0f, Layers({13})))
            << "a ray from inside passes out";
        engine::Destroy(target);
        Step();
    }
}

TEST_F(RaycastTest, RayStartingInsideAColliderPassesThroughIt) {
    EXPECT_EQ(NameHit(Layers({0})), "Solid");
    const auto hit = Physics::Raycast({0, 0, 25}, {0, 0, 1}, 100.0f, Layers({0, 9}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject->name, "Wall");
}

TEST_F(RaycastTest, MovedOrRescaledStaticColliderIsSeenAfterTheNextStep) {
    GameObject* solid = GameObject::Find("Solid");
    solid->transform().SetPosition({0, 0, 22});
    EXPECT_NEAR(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, Layers({0}))->distance, 24.5f,
                1e-3f);
    Step();
    EXPECT_NEAR(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, Layers({0}))->distance, 21.5f,
                1e-3f);
    solid->transform().SetLocalScale({1, 1, 4});
    Step();
    EXPECT_NEAR(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, Layers({0}))->distance, 20.0f,
                1e-3f);
}

TEST_F(RaycastTest, ColliderEnabledSinceTheLastStepIsHitAtOnce) {
    GameObject::Find("Solid")->GetComponent<engine::BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(NameHit(Layers({0})), "nothing");
    GameObject* bump = Place("Bump", 3, 0, false);
    EXPECT_EQ(NameHit(Layers({0})), "Bump");
    bump->SetActive(false);
    EXPECT_EQ(NameHit(Layers({0})), "nothing");
}

TEST(RaycastWithoutWorld, FindsNothingAndCollidersDoNoHarm) {
    engine::Engine engine;
    GameObject* box = GameObject::Create("Box");
    box->AddComponent<engine::BoxCollider>();
    box->AddComponent<engine::Rigidbody>()->AddForce({1, 0, 0}, engine::ForceMode::VelocityChange);
    engine.RunFrames(3, kStep);
    EXPECT_FALSE(Physics::Raycast({0, 0, -5}, {0, 0, 1}));
    EXPECT_EQ(Physics::gravity(), glm::vec3(0, -9.81f, 0));
    EXPECT_EQ(box->GetComponent<engine::Rigidbody>()->velocity(), glm::vec3(1, 0, 0));
}

}  // namespace
}  // namespace physics_test
