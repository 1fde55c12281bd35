// The roadside mover: it rolls while the rider is near and alive, a brush with a car stops it
// only while they touch, a hit with the rider for good.
#include "game/scenery/EnemyMovement.h"

#include <gtest/gtest.h>

#include "SceneryScene.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/ride/CrashLayers.h"
#include "game/ride/PlayerControls.h"

namespace game {
namespace {

/// On the verge at x = 20, facing the road (-x).
constexpr glm::vec3 kHome{20.0f, 1.0f, -400.0f};

class EnemyMovementTest : public testing::Test {
  protected:
    EnemyMovementTest() {
        scene.Build([this] {
            engine::GameObject* tractor = engine::GameObject::Create("Tractor");
            tractor->layer = crash_layers::Roadside;
            tractor->transform().SetPosition(kHome);
            tractor->transform().SetEulerAngles({0.0f, -90.0f, 0.0f});
            tractor->AddComponent<engine::Rigidbody>()->SetKinematic(true);
            tractor->AddComponent<engine::BoxCollider>()->SetSize({2.0f, 2.0f, 3.0f});
            mover = tractor->AddComponent<EnemyMovement>();
            mover->SignalDistance = 60.0f;
            mover->Speed = 5.0f;
            return tractor;
        });
        scene.RunSteps(1);
    }
    float X() const { return mover->transform().position().x; }
    /// The rider on the road, near enough to set it rolling but not touching it.
    void RiderNear() { scene.PlaceRider(kHome + glm::vec3(-15.0f, -0.5f, -30.0f)); }

    SceneryScene scene;
    EnemyMovement* mover = nullptr;
};

TEST_F(EnemyMovementTest, RollsForwardOnlyWhileTheRiderIsNearAndAlive) {
    scene.PlaceRider(kHome + glm::vec3(0.0f, 0.0f, mover->SignalDistance));
    scene.RunSteps(10);
    EXPECT_FLOAT_EQ(X(), kHome.x);
    RiderNear();
    scene.RunSteps(10);
    EXPECT_NEAR(X(), kHome.x - 10 * mover->Speed * SceneryScene::kStep, 1e-3f);
    const float stopped = X();
    scene.rider->Die();
    scene.RunSteps(10);
    EXPECT_FLOAT_EQ(X(), stopped);
}

TEST_F(EnemyMovementTest, ABrushedCarStopsItOnlyUntilTheyPart) {
    RiderNear();
    engine::GameObject* car = scene.AddCar(kHome + glm::vec3(-2.9f, 0.0f, 0.0f));
    scene.RunSteps(20);
    // Into the car's side (its half width 1, the mover's nose 1.5) and no further.
    EXPECT_FALSE(mover->allowMovement);
    EXPECT_EQ(mover->collissionGOName, "Car_Estate");
    EXPECT_GT(X(), kHome.x - 0.7f);
    const float held = X();
    scene.RunSteps(10);
    EXPECT_FLOAT_EQ(X(), held);

    // The step the car has gone sets it free, the next one moves it.
    car->transform().SetPosition({0.0f, 1.0f, 300.0f});
    scene.RunSteps(1);
    EXPECT_TRUE(mover->allowMovement);
    EXPECT_FLOAT_EQ(X(), held);
    scene.RunSteps(1);
    EXPECT_NEAR(X(), held - mover->Speed * SceneryScene::kStep, 1e-4f);
}

TEST_F(EnemyMovementTest, OnceItHasHitTheRiderNothingSetsItRollingAgain) {
    scene.PlaceRider(kHome + glm::vec3(-2.0f, -0.5f, 0.0f));
    scene.RunSteps(2);
    EXPECT_EQ(mover->collissionGOName, "Player");
    RiderNear();
    // A car touching it afterwards does not undo the rider's hit.
    engine::GameObject* car = scene.AddCar(kHome + glm::vec3(-2.5f, 0.0f, 0.0f));
    scene.RunSteps(3);
    car->SetActive(false);
    const float x = X();
    scene.RunSteps(30);
    EXPECT_FALSE(mover->allowMovement);
    EXPECT_FLOAT_EQ(X(), x);
}

TEST_F(EnemyMovementTest, TheThrownCamerasLayerDoesNotStopIt) {
    RiderNear();
    engine::GameObject* camera = scene.AddCar(kHome + glm::vec3(-2.5f, 0.0f, 0.0f), "Camera");
    camera->layer = EnemyMovement::kMayTouchLayer;
    scene.RunSteps(10);
    EXPECT_TRUE(mover->allowMovement);
    EXPECT_LT(X(), kHome.x - 0.9f);
}

TEST_F(EnemyMovementTest, FallingAsleepItGoesBackToWhereItStood) {
    RiderNear();
    scene.RunSteps(30);
    ASSERT_LT(X(), kHome.x - 1.0f);
    mover->SetEnabled(false);
    EXPECT_EQ(mover->transform().position(), kHome);
}

}  // namespace
}  // namespace game
