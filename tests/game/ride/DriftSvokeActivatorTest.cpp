// The drift's tyre smoke: it pours out while the bike drifts and is put away a while after.
#include "game/ride/DriftSvokeActivator.h"

#include <gtest/gtest.h>

#include <cmath>

#include "RiderScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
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

TEST_F(DriftSmokeTest, ADriftShowsTheBikeSlidingAndSmokeAlongsideAndTheViewTurns) {
    const float restYaw = rider.bikeT->localEulerAngles().y;
    const float restView = rider.CameraObject->transform().localEulerAngles().y;
    Brake(true);
    RunSeconds(1.5f);
    ASSERT_TRUE(rider.isDrifted);
    // Every smoke of the drift pours out, the one carried along beside the bike too.
    int smoking = 0;
    for (const DriftSvokeActivator* smoke :
         rider.brakesDriftSound->GetComponentsInChildren<DriftSvokeActivator>(true)) {
        EXPECT_TRUE(smoke->driftSmokeGO->activeSelf()) << smoke->gameObject().name;
        ++smoking;
    }
    EXPECT_EQ(smoking, 2);
    // The tail has swung out and the view turned with it.
    const float slid = engine::math::DeltaAngle(restYaw, rider.bikeT->localEulerAngles().y);
    EXPECT_GT(std::abs(slid), 10.0f);
    const float turned =
        engine::math::DeltaAngle(restView, rider.CameraObject->transform().localEulerAngles().y);
    EXPECT_GT(std::abs(turned), 3.0f);
    EXPECT_GT(slid * turned, 0.0f) << "the view turns the way the bike slides";

    Brake(false);
    RunSeconds(1.0f);
    EXPECT_NEAR(engine::math::DeltaAngle(restYaw, rider.bikeT->localEulerAngles().y), 0.0f, 0.01f);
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
