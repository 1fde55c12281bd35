// Once a ride is running, its frames allocate nothing: bumps, pushes and wall scrapes, and a
// wheelie, a tunnel and a drift with its smoke. Counted with a replaced global operator new.
#include <gtest/gtest.h>

#include "RiderScene.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioReverbZone.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "game/ride/CheckDeathReservCollider.h"
#include "game/ride/DriftSvokeActivator.h"
#include "game/ride/PlayerControls.h"
#include "game/ride/TonnelTriggerController.h"
#include "tests/support/AllocationCounting.h"

namespace game {
namespace {

TEST(RideSteadyFrameTest, BumpsPushesAndScrapesAllocateNothing) {
    if (!testsupport::CountsAllocations())
        GTEST_SKIP() << "allocations are not counted under the address sanitizer";
    RiderScene scene;
    CheckDeathReservCollider& crash = scene.AddCrashParts();
    PlayerControls& rider = *scene.rider;
    scene.RunFrames(1);
    engine::GameObject* car = scene.AddCar(0.0f, 100.0f);

    // A car drawn up beside the rider and left behind, then a stretch along the wall.
    const auto lap = [&] {
        const glm::vec3 at = rider.transform().position();
        car->transform().SetPosition({at.x - 1.3f, 1.0f, at.z});
        scene.RunFrames(30);
        rider.useMobileInputs = false;
        rider.transform().SetPosition({-RiderScene::kBorderX + 0.2f, 0.5f, at.z - 6.0f});
        scene.RunFrames(20);
        rider.transform().SetPosition({0.0f, 0.5f, at.z - 10.0f});
        rider.useMobileInputs = true;
        scene.RunFrames(10);
    };
    lap();
    ASSERT_FALSE(rider.dead);
    ASSERT_FALSE(crash.insideCar);
    const int knocks = scene.audio->PlayCount(*crash.impactToObstacleSound);

    testsupport::StartCountingAllocations();
    lap();
    EXPECT_EQ(testsupport::StopCountingAllocations(), 0);
    EXPECT_FALSE(rider.dead);
    // The lap did bump the car and hit the wall.
    EXPECT_EQ(scene.audio->PlayCount(*crash.impactToObstacleSound), knocks + 2);
}

TEST(RideSteadyFrameTest, AWheelieATunnelAndADriftAllocateNothing) {
    if (!testsupport::CountsAllocations())
        GTEST_SKIP() << "allocations are not counted under the address sanitizer";
    RiderScene scene;
    scene.AddCrashParts();
    PlayerControls& rider = *scene.rider;
    engine::GameObject* tunnel = engine::GameObject::Create("Tunnel");
    tunnel->layer = 2;
    tunnel->transform().SetPosition({0.0f, 3.0f, -40.0f});
    auto* volume = tunnel->AddComponent<engine::BoxCollider>();
    volume->SetSize({14.0f, 6.0f, 40.0f});
    volume->SetTrigger(true);
    tunnel->AddComponent<TonnelTriggerController>()->revervZone =
        tunnel->AddComponent<engine::AudioReverbZone>();
    scene.RideAt(60.0f);
    scene.RunFrames(1);
    const engine::GameObject& smoke =
        *rider.brakesDriftSound->GetComponentInChildren<DriftSvokeActivator>(true)->driftSmokeGO;

    // Through the tunnel on the back wheel until the held note sounds, then braking hard
    // into a drift that ends the wheelie.
    const auto lap = [&] {
        rider.transform().SetPosition({0.0f, 0.5f, 0.0f});
        rider.speed = rider.TargetSpeed = 60.0f;
        rider.rearUpCharge = 1.0f;
        scene.wheelieButton->OnPress(true);
        scene.wheelieButton->OnPress(false);
        scene.RunFrames(140);
        rider.accelerBtnReleased = true;
        scene.RunFrames(70);
        rider.accelerBtnReleased = false;
        scene.RunFrames(10);
    };
    lap();
    ASSERT_TRUE(smoke.activeSelf()) << "the lap drifts";
    ASSERT_EQ(scene.audio->PlayCount(*rider.rearDownSound), 1);
    const int lifts = scene.audio->PlayCount(*rider.rearUpSound);

    testsupport::StartCountingAllocations();
    lap();
    EXPECT_EQ(testsupport::StopCountingAllocations(), 0);
    EXPECT_FALSE(rider.dead);
    EXPECT_EQ(scene.audio->PlayCount(*rider.rearUpSound), lifts + 1);
}

}  // namespace
}  // namespace game
