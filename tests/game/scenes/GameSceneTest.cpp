// The game scene as the program starts it: built from the stored choices with the real
// content, it puts the chosen bike on the highway as "Player" with its HUD, a ride with the
// throttle held on the HUD runs down the road for twenty seconds without a fault, and ten
// minutes of weaving down an open road keep the world near the origin with steady pools.

#include <gtest/gtest.h>

#include "tests/support/HeadlessGame.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/InputScript.h"
#include "engine/input/PlatformInput.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/ScriptHook.h"
#include "game/content/art/Tuning.h"
#include "game/core/GameNames.h"
#include "game/core/SettingsKeys.h"
#include "game/menu/RideChoices.h"
#include "game/ride/PlayerControls.h"
#include "game/scenes/GameScene.h"
#include "game/traffic/CarPoolManager.h"
#include "game/world/TrackObstacle.h"
#include "game/world/WorldManager.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class GameSceneTest : public testing::Test, protected testsupport::HeadlessGame {
  protected:
    GameSceneTest() { RegisterGameScene(); }

    /// Loads "Game" with these choices and runs its first frame.
    void Start(const std::optional<std::string>& mode, const std::optional<std::string>& bike) {
        std::string error;
        ASSERT_TRUE(ApplyRideChoices(mode, std::nullopt, bike, error)) << error;
        engine.LoadSceneNow(kGameSceneName);
        engine.RunFrame(kFrame);
        rider = engine::GameObject::Find("Player")->GetComponent<PlayerControls>();
    }

    /// No traffic from here on: the pool places nothing and the cars on the road are gone.
    /// No traffic and no obstacles: the cars placed at the start go, the pool keeps the rest
    /// parked, and the seeders place nothing more.
    static void ClearTheRoad() {
        auto* pool = engine::GameObject::Find("PoolManager")->GetComponent<CarPoolManager>();
        pool->obstacles.clear();
        for (engine::GameObject* car : pool->carList) car->SetActive(false);
        const auto* road =
            engine::GameObject::FindWithTag("GameManager")->GetComponent<WorldManager>();
        for (const World& world : road->Worlds)
            for (const Tracks& tracks : world.tracks)
                for (const engine::GameObject* segment : tracks.pools)
                    for (TrackObstacle* seeder :
                         segment->GetComponentsInChildren<TrackObstacle>(true))
                        seeder->mainprobab = 0.0f;
    }

    PlayerControls* rider = nullptr;
};

TEST_F(GameSceneTest, TheChosenBikeRidesTheHighwayWithItsHud) {
    for (std::string_view bike : kMotorbikeNames) {
        SCOPED_TRACE(bike);
        Start(std::nullopt, std::string(bike));
        ASSERT_NE(rider, nullptr);
        EXPECT_EQ(rider->m_Topspeed, content::Tuning::Game().Bike(bike).m_Topspeed)
            << "the rider is the chosen bike";
        EXPECT_EQ(rider->CurrentGameState, GameState::Playing);
        EXPECT_EQ(engine::render::Camera::main()->gameObject().transform().root(),
                  &rider->transform());
        EXPECT_NE(engine::GameObject::Find("RoadStraightHighway_Start"), nullptr);
        engine::GameObject* generator = engine::GameObject::FindWithTag("GameManager");
        ASSERT_NE(generator, nullptr);
        EXPECT_EQ(generator->name, "WorldManagerHighway");
        EXPECT_NE(engine::GameObject::Find("GUI_CONTROLLER"), nullptr);
        EXPECT_EQ(engine::GameObject::Find("RearUpBtn") != nullptr,
                  bike != motorbike::HarleyDavidsonNR);
    }
}

TEST_F(GameSceneTest, ThrottleHeldOnTheHudRidesDownTheHighway) {
    engine::LogCapture log;
    Start(std::nullopt, std::nullopt);
    ASSERT_EQ(keys::MotorbikeName.Get(), motorbike::SUZUKIDR200S);
    // An open road: riding straight through the traffic would end in it.
    ClearTheRoad();
    const engine::InputScript press =
        engine::InputScript::Parse(R"({"t": 0, "press": "AccelBtn", "down": true})");
    ASSERT_TRUE(press.ok()) << press.error();
    engine::ui::InstallScriptHook(input->PlayScript(press));
    engine.RunFrames(20 * 60, kFrame);

    EXPECT_EQ(rider->CurrentGameState, GameState::Playing);
    EXPECT_TRUE(rider->accelerBtnPressed);
    EXPECT_GT(rider->curSpeedMetric, 100.0f);
    EXPECT_GT(rider->Distance, 1000.0f);
    const std::array<float, 2> faces = content::Tuning::Game().highway.BarrierFaceXs();
    const float x = rider->transform().position().x;
    EXPECT_GT(x, faces[0]);
    EXPECT_LT(x, faces[1]);
    EXPECT_EQ(log.Messages(engine::LogLevel::Warning), std::vector<std::string>{});
}

// Throttle held from the start and a gentle weave across the lanes, as a script gives them.
engine::InputScript WeavingThrottleScript(double seconds) {
    std::ostringstream text;
    text << "{\"t\": 0.1, \"key\": \"Up\", \"down\": true}\n";
    for (double t = 0.25; t < seconds; t += 0.25) {
        text << "{\"t\": " << t << ", \"tilt\": " << 0.15 * std::cos(2.0 * M_PI * t / 4.0) << "}\n";
    }
    return engine::InputScript::Parse(text.str());
}

TEST_F(GameSceneTest, TenMinutesOfWeavingOnAnOpenRoad) {
    Start(std::nullopt, std::nullopt);
    // The road is the point here.
    ClearTheRoad();
    const engine::InputScript script = WeavingThrottleScript(600);
    ASSERT_TRUE(script.ok()) << script.error();
    input->PlayScript(script);

    std::vector<int> gears;
    std::vector<size_t> objects;
    float farthest = 0.0f;
    for (int sample = 0; sample < 1200; ++sample) {
        engine.RunFrames(30, kFrame);
        farthest = std::max(farthest, std::abs(rider->transform().position().z));
        if (gears.empty() || gears.back() != rider->cur_GearNum)
            gears.push_back(rider->cur_GearNum);
        objects.push_back(engine.objectCount());
    }
    EXPECT_EQ(rider->CurrentGameState, GameState::Playing);
    EXPECT_GT(rider->Distance, 30000.0f);   // several times past the re-centring distance
    EXPECT_LE(farthest, 9000.0f + 200.0f);  // at most a frame's travel past the line
    EXPECT_EQ(gears, (std::vector<int>{0, 1, 2, 3}));
    // The pools fill in the first minutes and then hold their size.
    const size_t third = objects.size() / 3;
    EXPECT_EQ(*std::max_element(objects.begin() + 2 * third, objects.end()),
              *std::max_element(objects.begin() + third, objects.begin() + 2 * third));
}

TEST_F(GameSceneTest, ACameraThrownInAWallCrashComesToRestOnTheGround) {
    Start(std::nullopt, std::nullopt);
    ClearTheRoad();
    // Throttle, then hard left into the barrier: the bike leans into it and the camera is
    // thrown out over it.
    const engine::InputScript script = engine::InputScript::Parse(
        "{\"t\": 0.1, \"key\": \"Up\", \"down\": true}\n"
        "{\"t\": 8, \"key\": \"Left\", \"down\": true}\n");
    ASSERT_TRUE(script.ok()) << script.error();
    input->PlayScript(script);
    for (int frame = 0; frame < 20 * 60 && !rider->dead; ++frame) engine.RunFrame(kFrame);
    ASSERT_EQ(rider->CurrentGameState, GameState::Dead);
    ASSERT_EQ(rider->crashCause, CrashCause::WallScrape);

    // It bounces and slides on and comes to rest, never below the ground.
    const engine::Transform& camera = rider->CameraObject->transform();
    float lowest = camera.position().y;
    for (int frame = 0; frame < 12 * 60; ++frame) {
        engine.RunFrame(kFrame);
        lowest = std::min(lowest, camera.position().y);
    }
    EXPECT_GT(lowest, 0.0f);
    EXPECT_LT(camera.position().y, 0.5f);
    EXPECT_LT(glm::length(rider->CameraObject->GetComponent<engine::Rigidbody>()->velocity()),
              0.1f);
}

TEST_F(GameSceneTest, TimeTrialWithoutItsControllerStillRides) {
    Start(std::string(mode::TimeTrialMode), std::string(motorbike::YamahaYZF750R));
    engine.RunFrames(60, kFrame);
    EXPECT_EQ(engine::GameObject::Find("TimeTrialController"), nullptr);
    EXPECT_EQ(rider->CurrentGameState, GameState::Playing);
    EXPECT_GT(rider->Distance, 0.0f);
}

}  // namespace
}  // namespace game
