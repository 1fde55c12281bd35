// Each bike ridden for two minutes of game time with the throttle held on an open road: all
// four reach the close-overtake speed of 100 on the speedometer, stronger bikes get there
// sooner and ride further, and the Yamaha covers the time trial's 15000 units in the
// trial's 120 s.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/store/SettingsStore.h"
#include "game/content/bikes/MotorbikeTemplate.h"
#include "game/content/hud/GameHud.h"
#include "game/core/GameNames.h"
#include "game/core/SettingsKeys.h"
#include "game/ride/PlayerControls.h"
#include "game/traffic/CarPoolManager.h"

namespace game::content {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kTimeTrialSeconds = 120.0f;
constexpr float kTimeTrialDistance = 15000.0f;
constexpr float kCloseOvertakeSpeed = 100.0f;  ///< on the speedometer

struct Ride {
    std::optional<float> secondsTo100;
    float distance = 0.0f;
};

Ride RideWithThrottleHeld(std::string_view motorbikeName) {
    auto store = engine::SettingsStore::OpenInMemory();
    engine::SettingsStore::SetCurrent(store.get());
    keys::MotorbikeName.Set(std::string(motorbikeName));
    Ride ride;
    {
        engine::Engine runtime;
        runtime.SetPhysics(std::make_unique<engine::PhysicsWorld>());
        BuildGameHud();
        // An empty car pool: the bike's spawn zone needs one, and the open road is the point.
        engine::GameObject::Create("PoolManager")->AddComponent<CarPoolManager>();
        engine::GameObject* road = engine::GameObject::Create("Road");
        road->tag = "Road";
        engine::GameObject::Create("TargetDirection", &road->transform());
        engine::GameObject* player = engine::Instantiate(MotorbikeTemplate(motorbikeName));
        player->name = "Player";
        auto* rider = player->GetComponent<PlayerControls>();
        rider->accelerBtnPressed = true;
        const int frames = static_cast<int>(kTimeTrialSeconds / kFrame + 0.5f);
        for (int frame = 1; frame <= frames; ++frame) {
            runtime.RunFrame(kFrame);
            if (!ride.secondsTo100 && rider->curSpeedMetric >= kCloseOvertakeSpeed)
                ride.secondsTo100 = static_cast<float>(frame) * kFrame;
        }
        EXPECT_EQ(rider->CurrentGameState, GameState::Playing) << motorbikeName;
        ride.distance = rider->Distance;
    }
    engine::SettingsStore::SetCurrent(nullptr);
    return ride;
}

TEST(MotorbikeRideTest, StrongerBikesReachTheOvertakeSpeedSoonerAndRideFurther) {
    std::array<Ride, 4> rides;
    for (size_t i = 0; i < kMotorbikeNames.size(); ++i) {
        rides[i] = RideWithThrottleHeld(kMotorbikeNames[i]);
        ASSERT_TRUE(rides[i].secondsTo100) << kMotorbikeNames[i] << " never shows 100";
    }
    for (size_t i = 0; i + 1 < rides.size(); ++i) {
        SCOPED_TRACE(std::string(kMotorbikeNames[i]) + " before " +
                     std::string(kMotorbikeNames[i + 1]));
        EXPECT_GT(*rides[i].secondsTo100, *rides[i + 1].secondsTo100);
        EXPECT_LT(rides[i].distance, rides[i + 1].distance);
    }
    const size_t yamaha = 2;
    ASSERT_EQ(kMotorbikeNames[yamaha], motorbike::YamahaYZF750R);
    EXPECT_GE(rides[yamaha].distance, kTimeTrialDistance);
    // The trial stays a race: full throttle all the way leaves only a little time in hand.
    EXPECT_LT(rides[yamaha].distance, kTimeTrialDistance * 1.15f);
}

}  // namespace
}  // namespace game::content
