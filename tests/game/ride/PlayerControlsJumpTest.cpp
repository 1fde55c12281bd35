// The jump: the body rises with gravity off while the ground is near, and the jump ends once
// the ground is farther than JumpHeight below.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "RiderScene.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/ride/PlayerControls.h"

namespace game {
namespace {

constexpr int kGroundLayer = 12;
constexpr float kStep = 0.02f;

struct JumpCase {
    std::string label;
    bool ground;
    float groundTop;  ///< y of the ground's top; the rider rides at 0.5
    bool jumpingAfter;
    float rise;  ///< in the step
};

void PrintTo(const JumpCase& c, std::ostream* os) {
    *os << c.label;
}

class JumpTest : public testing::TestWithParam<JumpCase> {
  protected:
    RiderScene scene;
    PlayerControls& rider = *scene.rider;
};

TEST_P(JumpTest, OnePhysicsStepOfAJump) {
    const JumpCase& c = GetParam();
    engine::GameObject* ground = engine::GameObject::Create("Ground");
    ground->layer = kGroundLayer;
    ground->transform().SetPosition({0.0f, c.groundTop - 0.5f, 0.0f});
    ground->AddComponent<engine::BoxCollider>()->SetSize({40.0f, 1.0f, 400.0f});
    rider.GroundLayer = c.ground ? 1u << kGroundLayer : 0u;
    rider.JumpSpeed = 10.0f;
    rider.JumpHeight = 2.0f;
    scene.RunFrames(1);
    // The wings power-up pushes harder than the bike's own jump.
    rider.JumpSpeed = 15.0f;
    rider.jump = true;

    // A frame as long as one physics step.
    scene.engine.RunFrame(kStep);
    EXPECT_FALSE(rider.bikeRigidBody->useGravity());
    EXPECT_EQ(rider.jump, c.jumpingAfter);
    EXPECT_EQ(rider.JumpSpeed, c.jumpingAfter ? 15.0f : 10.0f);
    EXPECT_NEAR(rider.transform().position().y, 0.5f + c.rise, 1e-4f);

    rider.jump = false;
    scene.engine.RunFrame(kStep);
    EXPECT_TRUE(rider.bikeRigidBody->useGravity());
}

INSTANTIATE_TEST_SUITE_P(
    Grounds, JumpTest,
    testing::Values(JumpCase{"NearGroundRises", true, 0.0f, true, 15.0f * kStep},
                    // Ends at once, and still rises by the bike's own jump speed in the step.
                    JumpCase{"FarGroundEndsTheJump", true, -5.0f, false, 10.0f * kStep},
                    JumpCase{"NoGroundHangs", false, 0.0f, true, 0.0f}),
    [](const testing::TestParamInfo<JumpCase>& info) { return info.param.label; });

}  // namespace
}  // namespace game
