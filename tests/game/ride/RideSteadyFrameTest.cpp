// Once a ride is running, its frames allocate nothing: bumps, pushes and wall scrapes, and a
// wheelie, a tunnel and a drift with its smoke. Counted with a replaced global operator new.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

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
#include "game/traffic/CarsObstaclesMovement.h"

namespace {
std::atomic<bool> gCounting{false};
std::atomic<long> gAllocations{0};
}  // namespace

// The sanitizer keeps its own books of every allocation; the count is taken without it.
#ifndef __SANITIZE_ADDRESS__
#define COUNTS_ALLOCATIONS 1
// The replacements pair malloc with free themselves; GCC cannot see that across them.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    if (gCounting) ++gAllocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#endif

namespace game {
namespace {

TEST(RideSteadyFrameTest, BumpsPushesAndScrapesAllocateNothing) {
#ifndef COUNTS_ALLOCATIONS
    GTEST_SKIP() << "allocations are not counted under the address sanitizer";
#endif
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
    const int bumps = car->GetComponent<CarsObstaclesMovement>()->numOfCollisions;
    const int knocks = scene.audio->PlayCount(*crash.impactToObstacleSound);

    gAllocations = 0;
    gCounting = true;
    lap();
    gCounting = false;
    EXPECT_EQ(gAllocations, 0);
    EXPECT_FALSE(rider.dead);
    // The lap did bump the car and hit the wall.
    EXPECT_EQ(car->GetComponent<CarsObstaclesMovement>()->numOfCollisions, bumps + 1);
    EXPECT_EQ(scene.audio->PlayCount(*crash.impactToObstacleSound), knocks + 2);
}

TEST(RideSteadyFrameTest, AWheelieATunnelAndADriftAllocateNothing) {
#ifndef COUNTS_ALLOCATIONS
    GTEST_SKIP() << "allocations are not counted under the address sanitizer";
#endif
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

    gAllocations = 0;
    gCounting = true;
    lap();
    gCounting = false;
    EXPECT_EQ(gAllocations, 0);
    EXPECT_FALSE(rider.dead);
    EXPECT_EQ(scene.audio->PlayCount(*rider.rearUpSound), lifts + 1);
}

}  // namespace
}  // namespace game
