// Solid contacts: a body falling onto a box and resting, the layer matrix, colliders on
// children of a body, and contacts that outlast sleep.
#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace physics_test {
namespace {

using engine::GameObject;

class CollisionTest : public PhysicsTest {
  protected:
    /// A static floor whose top is at y = 0.
    CollisionTest() {
        floor = MakeBox("Floor", {0, -0.5f, 0}, {20, 1, 20});
        floorLog = Listen(floor);
    }

    /// A 1 m dynamic crate (or ball) whose bottom is `height` above the floor.
    GameObject* DropCrate(float height, bool ball = false) {
        GameObject* crate = nullptr;
        if (ball) {
            crate = GameObject::Create("Crate");
            crate->transform().SetPosition({0, height + 0.5f, 0});
            crate->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
        } else {
            crate = MakeBox("Crate", {0, height + 0.5f, 0});
        }
        crateBody = AddBody(crate, false);
        crateLog = Listen(crate);
        return crate;
    }

    GameObject* floor;
    ContactLog* floorLog;
    engine::Rigidbody* crateBody = nullptr;
    ContactLog* crateLog = nullptr;
};

TEST_F(CollisionTest, CrateFallsUnderChangedGravityAndRestsOnTheFloor) {
    engine::Physics::SetGravity({0, -20, 0});
    for (const bool ball : {false, true}) {
        SCOPED_TRACE(ball ? "ball" : "box");
        GameObject* crate = DropCrate(4.0f, ball);
        Step(10);
        // Semi-implicit Euler: after n steps the drop is g·dt²·n(n+1)/2 (0.44 m at 20 m/s²,
        // 0.22 m at the default gravity).
        EXPECT_NEAR(crate->transform().position().y, 4.5f - 20.0f * kStep * kStep * 55.0f, 0.01f);
        EXPECT_EQ(crateLog->Take(), Log{});

        Step(90);
        EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.02f);
        EXPECT_LT(glm::length(crateBody->velocity()), 0.05f);
        const Log crateHeard = crateLog->Take();
        ASSERT_FALSE(crateHeard.empty());
        EXPECT_EQ(crateHeard.front(), "CollisionEnter Floor");
        EXPECT_EQ(std::count(crateHeard.begin(), crateHeard.end(), "CollisionEnter Floor"), 1);
        EXPECT_EQ(crateHeard.back(), "CollisionStay Floor");
        EXPECT_EQ(std::count(crateHeard.begin(), crateHeard.end(), "CollisionExit Floor"), 0);

        const engine::Collision& landing = crateLog->firstCollision();
        EXPECT_EQ(landing.gameObject, floor);
        EXPECT_EQ(landing.rigidbody, nullptr);
        EXPECT_GT(landing.relativeVelocity.y, 10.0f);  // the floor rushing up at the crate
        ASSERT_GT(landing.contactCount, 0);
        for (const engine::ContactPoint& contact : landing.contacts()) {
            EXPECT_NEAR(contact.point.y, 0.0f, 0.3f);
            EXPECT_GT(contact.normal.y, 0.99f);  // pushes the crate up
            EXPECT_EQ(contact.thisCollider, crate->GetComponent<engine::Collider>());
        }
        const engine::Collision& fromFloor = floorLog->lastCollision();
        EXPECT_EQ(fromFloor.rigidbody, crateBody);
        EXPECT_LT(fromFloor.GetContact(0).normal.y, -0.99f);
        engine::Destroy(crate);
        Step();
        floorLog->Take();
    }
}

TEST_F(CollisionTest, NormalsFaceEachReceiverWhicheverSideBulletListsFirst) {
    // Rebuilding the floor after the crate makes Bullet list the pair the other way round.
    for (const bool rebuildFloor : {false, true}) {
        SCOPED_TRACE(rebuildFloor ? "floor rebuilt" : "as built");
        GameObject* crate = DropCrate(0.0f);
        Step();
        if (rebuildFloor) floor->GetComponent<engine::BoxCollider>()->SetSize({20, 1, 20});
        Step();
        EXPECT_GT(crateLog->lastCollision().GetContact(0).normal.y, 0.99f);
        EXPECT_LT(floorLog->lastCollision().GetContact(0).normal.y, -0.99f);
        engine::Destroy(crate);
        Step();
    }
}

TEST_F(CollisionTest, RestingCrateFallsAsleepAndKeepsItsContact) {
    DropCrate(0.0f);
    Step(400);
    EXPECT_TRUE(crateBody->IsSleeping());
    crateLog->Take();
    Step(5);
    EXPECT_TRUE(crateBody->IsSleeping());
    EXPECT_EQ(crateLog->Take(), Log(5, "CollisionStay Floor"));
}

TEST_F(CollisionTest, SleepingCrateInAZoneKeepsStaying) {
    GameObject* zone = MakeBox("Zone", {0, 1, 0}, glm::vec3(4.0f), true);
    ContactLog* zoneLog = Listen(zone);
    DropCrate(0.0f);
    Step(400);
    ASSERT_TRUE(crateBody->IsSleeping());
    zoneLog->Take();
    Step(5);
    EXPECT_EQ(zoneLog->Take(), Log(5, "TriggerStay Crate"));
}

TEST_F(CollisionTest, RemovingTheFloorWakesTheSleepingCrate) {
    GameObject* crate = DropCrate(0.0f);
    Step(400);
    ASSERT_TRUE(crateBody->IsSleeping());
    floor->SetActive(false);
    Step(10);
    EXPECT_FALSE(crateBody->IsSleeping());
    EXPECT_LT(crate->transform().position().y, 0.4f);
}

TEST_F(CollisionTest, LayerMatrixKeepsIgnoredLayersApart) {
    struct Case {
        int crateLayer;
        int floorLayer;
        bool ignored;
    };
    const Case cases[] = {{8, 9, true}, {9, 8, true}, {8, 8, false}, {8, 10, false}};
    engine::Physics::IgnoreLayerCollision(8, 9);
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(9, 8));
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.crateLayer << " on " << c.floorLayer);
        floor->layer = c.floorLayer;
        GameObject* crate = DropCrate(0.5f);
        crate->layer = c.crateLayer;
        GameObject* zone = MakeBox("Zone", {0, 1, 0}, glm::vec3(1.0f), true);
        zone->layer = c.floorLayer;
        ContactLog* zoneLog = Listen(zone);
        Step(50);
        const float y = crate->transform().position().y;
        const Log crateHeard = crateLog->Take();
        if (c.ignored) {
            EXPECT_LT(y, -1.0f);
            EXPECT_EQ(crateHeard, Log{});
            EXPECT_EQ(zoneLog->Take(), Log{});
        } else {
            EXPECT_NEAR(y, 0.5f, 0.02f);
            EXPECT_EQ(crateHeard.front(), "TriggerEnter Zone");
            EXPECT_EQ(zoneLog->Take().front(), "TriggerEnter Crate");
        }
        engine::Destroy(crate);
        engine::Destroy(zone);
        Step();
    }
}

TEST_F(CollisionTest, ColliderOnAChildShapesTheBodyAndHearsItsOwnContacts) {
    // A bodiless frame carrying a wheel 1 m below it.
    GameObject* bike = GameObject::Create("Bike");
    bike->transform().SetPosition({0, 4, 0});
    engine::Rigidbody* body = AddBody(bike, false);
    GameObject* wheel = MakeBox("Wheel", {0, -1, 0}, glm::vec3(1.0f), false, &bike->transform());
    ContactLog* bikeLog = Listen(bike);
    ContactLog* wheelLog = Listen(wheel);
    Step(100);
    EXPECT_NEAR(bike->transform().position().y, 1.5f, 0.02f);
    EXPECT_NEAR(wheel->transform().position().y, 0.5f, 0.02f);
    EXPECT_EQ(wheelLog->Take().back(), "CollisionStay Floor");
    EXPECT_EQ(bikeLog->Take(), Log{});
    EXPECT_EQ(floorLog->lastCollision().rigidbody, body);
    EXPECT_EQ(floorLog->lastCollision().gameObject, wheel);
}

TEST_F(CollisionTest, EachChildOfABodyReportsOnlyItsOwnTouch) {
    GameObject* car = GameObject::Create("Car");
    car->transform().SetPosition({0, 5, 0});
    AddBody(car, true);
    GameObject* left = MakeBox("Left", {-2, 0, 0}, glm::vec3(1.0f), false, &car->transform());
    GameObject* right = MakeBox("Right", {2, 0, 0}, glm::vec3(1.0f), false, &car->transform());
    ContactLog* leftLog = Listen(left);
    ContactLog* rightLog = Listen(right);
    GameObject* post = MakeBox("Post", {2.5f, 5, 0});
    ContactLog* postLog = Listen(post);
    Step();
    EXPECT_EQ(leftLog->Take(), Log{});
    EXPECT_EQ(rightLog->Take(), Log{"CollisionEnter Post"});
    EXPECT_EQ(postLog->Take(), Log{"CollisionEnter Right"});
    // Each side is told the direction that pushes it away from the other.
    EXPECT_LT(rightLog->lastCollision().GetContact(0).normal.x, -0.99f);
    EXPECT_GT(postLog->lastCollision().GetContact(0).normal.x, 0.99f);
    EXPECT_EQ(postLog->lastCollision().GetContact(0).thisCollider,
              post->GetComponent<engine::BoxCollider>());
}

}  // namespace
}  // namespace physics_test
