#pragma once
// The smallest scene the traffic rules show in: a rider named "Player" (its own ride logic
// switched off, so tests set its fields), with the bike model a car measures to, and
// helpers for pools, spawn zones and cars. Without a physics world nothing touches by
// itself; tests report trigger contacts by calling the hooks.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/HeadlessGame.h"

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/store/SettingsStore.h"
#include "game/content/cars/CarBuilder.h"
#include "game/content/cars/TrafficCars.h"
#include "game/content/cars/TrafficLayout.h"
#include "game/core/SettingsKeys.h"
#include "game/ride/PlayerControls.h"
#include "game/traffic/CarObstaclesGenerator.h"
#include "game/traffic/CarPoolManager.h"
#include "game/traffic/CarsObstaclesMovement.h"

namespace game::test {

inline constexpr float kFrame = 1.0f / 60.0f;

/// The lanes as the highway lays them out: unevenly spaced, one centre on a whole number.
inline constexpr TrafficLanes kLanes{-11.2f, -4.0f, 3.76f, 11.04f};

/// Turned to face world -z, like every car going the rider's way.
inline glm::quat RiderFacing() {
    return engine::math::AngleAxis(180.0f, {0.0f, 1.0f, 0.0f});
}

/// A bare car for the pool and zone rules: tagged "Car", with a collider to report.
inline engine::Prefab MarkerCar(const std::string& name) {
    return {name, [name](engine::Transform* parent) {
                engine::GameObject* car = engine::GameObject::Create(name, parent);
                car->tag = "Car";
                car->AddComponent<engine::BoxCollider>();
                return car;
            }};
}

class TrafficTest : public ::testing::Test, protected testsupport::HeadlessGame {
  protected:
    TrafficTest() : HeadlessGame({.input = false, .physics = false, .audio = false}) {
        rider = engine::GameObject::Create("Player");
        rider->tag = "Player";
        rider->transform().SetRotation(RiderFacing());
        rider->AddComponent<engine::BoxCollider>();
        engine::GameObject* bikeAndCamera =
            engine::GameObject::Create("BikeAndCamera", &rider->transform());
        engine::GameObject::Create("BikeSkin", &bikeAndCamera->transform());
        controls = rider->AddComponent<PlayerControls>();
        controls->SetEnabled(false);
        controls->SetGameState(GameState::Playing);
    }

    void SetMode(std::string_view mode) { keys::CurGamenMode.Set(std::string(mode)); }

    void RunFrame() { engine.RunFrame(kFrame); }
    void RunFrames(int frames) { engine.RunFrames(frames, kFrame); }
    /// Runs frames for about the given seconds of game clock.
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds / kFrame + 0.5f)); }

    /// The pool "PoolManager" with these entries, filled by one frame.
    CarPoolManager& MakePool(std::vector<poolCarObstacle> entries) {
        const engine::Prefab poolTemplate{
            "PoolManager", [&entries](engine::Transform* parent) {
                engine::GameObject* object = engine::GameObject::Create("PoolManager", parent);
                object->AddComponent<CarPoolManager>()->obstacles = std::move(entries);
                return object;
            }};
        auto* pool = engine::Instantiate(poolTemplate)->GetComponent<CarPoolManager>();
        RunFrame();
        return *pool;
    }

    /// A spawn zone where the game puts it ahead of the rider, started by one frame.
    CarObstaclesGenerator& MakeSpawner(glm::vec3 localScale = glm::vec3(1.0f)) {
        engine::GameObject* zone = engine::GameObject::Create("CarSpawnZone", &rider->transform());
        zone->transform().SetLocalPosition(kSpawnZoneCenter);
        zone->transform().SetLocalScale(localScale);
        auto* spawner = zone->AddComponent<CarObstaclesGenerator>();
        spawner->playerControls = controls;
        spawner->trafficLanes = kLanes;
        RunFrame();
        return *spawner;
    }

    /// A sedan (or its oncoming variant) at a world position and facing, started by one
    /// frame with the rider standing still.
    CarsObstaclesMovement& MakeCar(glm::vec3 position, glm::quat rotation = RiderFacing(),
                                   bool oppositeDirCar = false) {
        const engine::Prefab sedan =
            CarBuilder::Template(TrafficCarLooks()[1], kLanes, oppositeDirCar);
        engine::GameObject* car = engine::Instantiate(sedan, position, rotation);
        const GameState state = controls->CurrentGameState;
        controls->SetGameState(GameState::Stopped);
        RunFrame();
        controls->SetGameState(state);
        return *car->GetComponent<CarsObstaclesMovement>();
    }

    static engine::Collider& ColliderOf(engine::GameObject& object) {
        return *object.GetComponent<engine::Collider>();
    }

    engine::GameObject* rider = nullptr;
    PlayerControls* controls = nullptr;
};

}  // namespace game::test
