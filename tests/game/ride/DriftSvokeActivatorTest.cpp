// The drift's tyre smoke: it pours out while the bike drifts and is put away a while after.
#include "game/ride/DriftSvokeActivator.h"

#include <gtest/gtest.h>

#include "RiderScene.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/ride/PlayerControls.h"

namespace game {
namespace {

class DriftSmokeTest : public testing::Test {
  protected:
    void SetUp() override {
        scene.RideAt(80.0f);
        scene.RunFrames(1);
        activator = rider.brakesDriftSound->GetComponentInChildren<DriftSvokeActivator>(true);
        ASSERT_NE(activator, nullptr);
    }
    /// Braking hard at speed: the drift starts 0.8 s into it.
    void Brake(bool on) { rider.accelerBtnReleased = on; }
    void RunSeconds(float seconds) {
        scene.RunFrames(static_cast<int>(seconds / RiderScene::kFrame + 0.5f));
    }
    bool SmokeOn() const { return activator->driftSmokeGO->activeSelf(); }
    engine::render::ParticleSystem& Smoke() const { return *activator->driftSmokeParticle; }

    RiderScene scene;
    PlayerControls& rider = *scene.rider;
    DriftSvokeActivator* activator = nullptr;
};

TEST_F(DriftSmokeTest, PoursOutWhileDriftingAndIsPutAwayFiveSecondsAfter) {
    ASSERT_FALSE(SmokeOn());
    Brake(true);
    RunSeconds(0.7f);
    EXPECT_FALSE(SmokeOn());
    RunSeconds(0.3f);
    ASSERT_TRUE(rider.isDrifted);
    EXPECT_TRUE(SmokeOn());
    EXPECT_TRUE(Smoke().isEmitting());
    EXPECT_GT(Smoke().particleCount(), 0);

    Brake(false);
    RunSeconds(4.9f);
    EXPECT_TRUE(SmokeOn()) << "the cloud floats off first";
    EXPECT_FALSE(Smoke().isEmitting());
    RunSeconds(0.2f);
    EXPECT_FALSE(SmokeOn());
    EXPECT_EQ(Smoke().particleCount(), 0);
}

TEST_F(DriftSmokeTest, ADriftAgainSoonAfterKeepsSmoking) {
    Brake(true);
    RunSeconds(1.0f);
    Brake(false);
    RunSeconds(3.0f);
    Brake(true);
    RunSeconds(3.0f);
    EXPECT_TRUE(SmokeOn());
    EXPECT_TRUE(Smoke().isEmitting());
}

}  // namespace
}  // namespace game
