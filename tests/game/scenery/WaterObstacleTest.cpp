// The water on the road: it ends the ride of a rider riding in and draws it to its centre in
// 5 s; only the rider's body reaches its trigger.
#include "game/scenery/WaterObstacle.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "SceneryScene.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/SettingsKeys.h"
#include "game/ride/ObstaclesTypeCol_GameOver.h"
#include "game/ride/PlayerControls.h"
#include "game/scenery/SceneryLayers.h"

namespace game {
namespace {

/// The pool lies across x 6..16, z -500..-520, its centre a little under the road.
constexpr glm::vec3 kCentre{11.0f, -0.4f, -510.0f};

class WaterObstacleTest : public testing::Test {
  protected:
    WaterObstacleTest() {
        scene.Build([this] {
            engine::GameObject* pool = engine::GameObject::Create("Water");
            pool->transform().SetPosition(kCentre);
            pool->layer = scenery_layers::RiderHazard;
            auto* trigger = pool->AddComponent<engine::BoxCollider>();
            trigger->SetTrigger(true);
            trigger->SetSize({10.0f, 3.0f, 20.0f});
            pool->AddComponent<engine::AudioSource>()->playOnAwake = false;
            auto* label = pool->AddComponent<ObstaclesTypeCol_GameOver>();
            label->collisionType = CollisionType::Water;
            splash = engine::GameObject::Create("Splash", &pool->transform());
            splash->SetActive(false);
            water = pool->AddComponent<WaterObstacle>();
            water->lionWaterSplash =
                engine::AudioClip::Create("Splash", std::vector<float>(100, 0.1f), 44100);
            water->splashParticles = splash;
            water->obstaclesTypeCol_GameOver = label;
            return pool;
        });
        scene.PlaceRider({0.0f, 0.5f, -480.0f});
        scene.RunSteps(1);
    }

    SceneryScene scene;
    WaterObstacle* water = nullptr;
    engine::GameObject* splash = nullptr;
};

TEST_F(WaterObstacleTest, ARiderRidingInDiesWithASplashAndSlidesToTheCentreIn5s) {
    const glm::vec3 fellIn{7.0f, 0.5f, -501.0f};
    scene.PlaceRider(fellIn);
    scene.RunSteps(1);
    EXPECT_TRUE(scene.rider->dead);
    EXPECT_EQ(scene.rider->crashCause, CrashCause::Other);
    EXPECT_EQ(keys::GameOverType.Get(), "Water");
    ASSERT_EQ(scene.audio->playedOnce().size(), 1u);
    EXPECT_EQ(scene.audio->playedOnce().front()->name(), "Splash");

    // The next step the fall begins where it fell in, with the splash there on the water.
    scene.RunSteps(1);
    ASSERT_TRUE(splash->activeSelf());
    EXPECT_NEAR(splash->transform().position().x, fellIn.x, 1e-4f);
    EXPECT_NEAR(splash->transform().position().z, fellIn.z, 1e-4f);
    EXPECT_NEAR(splash->transform().localPosition().y, WaterObstacle::kSplashHeight, 1e-4f);
    const float start = water->startFallingTime;
    const float toCentre = glm::distance(fellIn, kCentre);

    struct Point {
        float seconds, share;
    };
    for (Point p : {Point{1.0f, 0.2f}, Point{2.5f, 0.5f}, Point{5.0f, 1.0f}, Point{9.0f, 1.0f}}) {
        scene.RunSeconds(start + p.seconds - engine::Time::fixedTime());
        EXPECT_NEAR(glm::distance(scene.riderObject->transform().position(), kCentre),
                    toCentre * (1.0f - p.share), 1e-3f)
            << p.seconds << " s";
    }
    EXPECT_EQ(scene.audio->playedOnce().size(), 1u);
}

TEST_F(WaterObstacleTest, AContinuedRideIsLetGoAndTheNextRideInFallsAgain) {
    scene.PlaceRider({7.0f, 0.5f, -501.0f});
    scene.RunSeconds(2.0f);
    ASSERT_TRUE(water->allowFalling);
    scene.rider->SetGameState(GameState::Playing);  // what a continue does to the ride
    scene.RunSteps(1);
    const glm::vec3 backOnTheRoad{0.0f, 0.5f, -530.0f};
    scene.PlaceRider(backOnTheRoad);
    scene.RunSteps(10);
    EXPECT_FALSE(scene.rider->dead);
    EXPECT_NEAR(glm::distance(scene.riderObject->transform().position(), backOnTheRoad), 0.0f,
                1e-4f);

    scene.PlaceRider({14.0f, 0.5f, -505.0f});
    scene.RunSteps(3);
    EXPECT_TRUE(scene.rider->dead);
    EXPECT_NEAR(water->startLionPos.x, 14.0f, 1e-3f);
}

TEST_F(WaterObstacleTest, ACarDrivingThroughChangesNothing) {
    engine::GameObject* car = scene.AddCar({11.0f, 0.75f, -495.0f});
    for (int step = 0; step < 40; ++step) {
        car->transform().SetPosition({11.0f, 0.75f, -495.0f - 0.8f * static_cast<float>(step)});
        scene.RunSteps(1);
    }
    EXPECT_FALSE(scene.rider->dead);
    EXPECT_FALSE(water->allowFalling);
    EXPECT_FALSE(keys::GameOverType.Exists());
    EXPECT_TRUE(scene.audio->playedOnce().empty());
    EXPECT_FALSE(splash->activeSelf());
}

TEST_F(WaterObstacleTest, TheRidersOwnZonesReachingOverItChangeNothing) {
    // The body beside the water, the wide trigger on layer 2 all over it.
    scene.PlaceRider({0.0f, 0.5f, -510.0f});
    scene.RunSteps(5);
    EXPECT_FALSE(scene.rider->dead);
    EXPECT_FALSE(water->allowFalling);
}

}  // namespace
}  // namespace game
