// Bodies: the force modes, kinematic moves and switching between kinematic and dynamic.
#include <glm/geometric.hpp>

#include "tests/engine/physics/PhysicsScene.h"

namespace physics_test {
namespace {

using engine::ForceMode;
using engine::GameObject;

class RigidbodyTest : public PhysicsTest {
  protected:
    /// A 1 m crate floating free of gravity.
    engine::Rigidbody* FloatingCrate(float mass) {
        GameObject* crate = MakeBox("Crate", {0, 0, 0});
        engine::Rigidbody* body = AddBody(crate, false);
        body->SetUseGravity(false);
        body->SetMass(mass);
        return body;
    }
};

TEST_F(RigidbodyTest, ForceModesGiveTheirVelocityAfterOneStep) {
    struct Case {
        ForceMode mode;
        float mass;
        float expectedSpeed;  ///< along x, from a push of 3 along x
    };
    const Case cases[] = {
        {ForceMode::VelocityChange, 0.5f, 3.0f},  {ForceMode::VelocityChange, 1.0f, 3.0f},
        {ForceMode::VelocityChange, 50.0f, 3.0f}, {ForceMode::Impulse, 0.5f, 6.0f},
        {ForceMode::Impulse, 50.0f, 0.06f},       {ForceMode::Acceleration, 50.0f, 3.0f * kStep},
        {ForceMode::Force, 0.5f, 6.0f * kStep},   {ForceMode::Force, 50.0f, 0.06f * kStep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.mode) << " mass " << c.mass);
        engine::Rigidbody* body = FloatingCrate(c.mass);
        Step();  // the crate is part of the world and at rest
        body->AddForce({3, 0, 0}, c.mode);
        Step();
        const glm::vec3 velocity = body->velocity();
        EXPECT_NEAR(velocity.x, c.expectedSpeed, 1e-4f);
        EXPECT_NEAR(velocity.y, 0.0f, 1e-6f);
        engine::Destroy(&body->gameObject());
        Step();
    }
}

TEST_F(RigidbodyTest, VelocityChangeIsThereAtOnceAndAddsUp) {
    engine::Rigidbody* body = FloatingCrate(7.0f);
    body->AddForce({0, 0, 2}, ForceMode::VelocityChange);
    EXPECT_EQ(body->velocity(), glm::vec3(0, 0, 2));
    body->AddForce({1, 0, 0}, ForceMode::VelocityChange);
    Step(5);
    EXPECT_NEAR(glm::length(body->velocity() - glm::vec3(1, 0, 2)), 0.0f, 1e-5f);
    EXPECT_NEAR(body->position().z, 5 * kStep * 2.0f, 1e-4f);
}

TEST_F(RigidbodyTest, KinematicMoveCarriesItsVelocityAndPushesADynamicCrate) {
    GameObject* car = MakeBox("Car", {-3, 0.5f, 0});
    engine::Rigidbody* carBody = AddBody(car, true);
    engine::Rigidbody* crate = FloatingCrate(1.0f);
    crate->transform().SetPosition({0, 0.5f, 0});
    Step();
    for (int i = 1; i <= 50; ++i) {
        carBody->MovePosition({-3.0f + 0.1f * static_cast<float>(i), 0.5f, 0});
        Step();
    }
    EXPECT_NEAR(car->transform().position().x, 2.0f, 1e-5f);
    EXPECT_NEAR(carBody->velocity().x, 0.1f / kStep, 1e-3f);
    EXPECT_GT(crate->position().x, 2.9f);  // shoved ahead of the car
}

TEST_F(RigidbodyTest, KinematicBodyHangsUntilMadeDynamic) {
    GameObject* camera = MakeBox("Camera", {0, 10, 0});
    engine::Rigidbody* body = AddBody(camera, true);
    Step(20);
    EXPECT_EQ(camera->transform().position().y, 10.0f);
    body->SetKinematic(false);
    body->SetCenterOfMass({0, -0.1f, 0});
    body->AddForce({4, 0, 0}, ForceMode::VelocityChange);
    Step(10);
    EXPECT_NEAR(camera->transform().position().y, 10.0f - 9.81f * kStep * kStep * 55.0f, 0.01f);
    EXPECT_NEAR(body->velocity().x, 4.0f, 1e-3f);
    body->SetKinematic(true);
    const glm::vec3 stopped = camera->transform().position();
    Step(10);
    EXPECT_EQ(camera->transform().position(), stopped);
}

}  // namespace
}  // namespace physics_test
