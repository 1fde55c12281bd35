// The rider's front crash ray and the crash itself.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "RiderScene.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/SettingsKeys.h"
#include "game/ride/ObstaclesTypeCol_GameOver.h"
#include "game/ride/PlayerControls.h"

namespace game {
namespace {

struct AheadCase {
    std::string label;
    bool border;                        ///< tagged "Border"
    std::optional<CollisionType> type;  ///< the obstacle's label, if it has one
    bool kills;
    std::string gameOverType;  ///< "" : the key is never written
};

void PrintTo(const AheadCase& c, std::ostream* os) {
    *os << c.label;
}

class FrontRayTest : public testing::TestWithParam<AheadCase> {
  protected:
    /// A roadside block across the lane whose near face is faceZ (the rider rides to -z).
    engine::GameObject* AddBlockAhead(float faceZ, const AheadCase& c) {
        engine::GameObject* block = engine::GameObject::Create("Block");
        block->layer = RiderScene::kWallLayer;
        if (c.border) block->tag = "Border";
        block->transform().SetPosition({0.0f, 1.0f, faceZ - 1.0f});
        block->AddComponent<engine::BoxCollider>()->SetSize({4.0f, 2.0f, 2.0f});
        if (c.type) block->AddComponent<ObstaclesTypeCol_GameOver>()->collisionType = *c.type;
        return block;
    }

    RiderScene scene;
    PlayerControls& rider = *scene.rider;
};

TEST_P(FrontRayTest, KillsOnTheFirstFrameTheObstacleIsWithinDeathdist) {
    const AheadCase& c = GetParam();
    constexpr float kFaceZ = -3.0f;
    AddBlockAhead(kFaceZ, c);
    const float step = rider.minSpeed * RiderScene::kFrame;
    for (int frame = 0; frame < 60 && !rider.dead; ++frame) scene.RunFrames(1);

    EXPECT_EQ(rider.dead, c.kills);
    EXPECT_EQ(rider.CurrentGameState, c.kills ? GameState::Dead : GameState::Playing);
    EXPECT_EQ(keys::GameOverType.Exists(), !c.gameOverType.empty());
    EXPECT_EQ(keys::GameOverType.Get(), c.gameOverType);
    if (c.kills) {
        EXPECT_EQ(rider.crashCause, CrashCause::FrontRay);
        // Killed where the ray first finds the face closer than Deathdist, not a frame later.
        const float gap = rider.transform().position().z - kFaceZ;
        EXPECT_LT(gap, rider.Deathdist);
        EXPECT_GE(gap, rider.Deathdist - step - 1e-4f);
    } else {
        EXPECT_LT(rider.transform().position().z, kFaceZ - 1.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ahead, FrontRayTest,
    testing::Values(AheadCase{"BorderWall", true, std::nullopt, false, ""},
                    AheadCase{"LabelledBorderWall", true, CollisionType::Stone, false, ""},
                    AheadCase{"UnlabelledObstacle", false, std::nullopt, true, ""},
                    AheadCase{"Animal", false, CollisionType::Animal, true, "Animal"},
                    AheadCase{"Caged", false, CollisionType::Caged, true, "Caged"}),
    [](const testing::TestParamInfo<AheadCase>& info) { return info.param.label; });

TEST(RiderCrashTest, TheFirstCrashNamesTheCauseAndRespawnRidesOnFromZero) {
    RiderScene scene;
    PlayerControls& rider = *scene.rider;
    scene.RunFrames(30);
    rider.DieOf(CrashCause::WallScrape);
    rider.DieOf(CrashCause::CarContact);
    rider.Die();
    EXPECT_EQ(rider.crashCause, CrashCause::WallScrape);

    rider.Respawn();
    EXPECT_FALSE(rider.dead);
    EXPECT_EQ(rider.crashCause, CrashCause::None);
    EXPECT_EQ(rider.CurrentGameState, GameState::Playing);
    EXPECT_EQ(rider.Distance, 0.0f);
    EXPECT_FALSE(rider.bikeRigidBody->isKinematic());

    // A crash from outside the rider's checks (a hazard calling Die) is named as such.
    rider.Die();
    EXPECT_EQ(rider.crashCause, CrashCause::Other);
}

}  // namespace
}  // namespace game
