// The autopilot's director rides every rider it finds, logs how each ride ended, hands the
// keys and the tilt back after a crash, and in a soak run starts the ride again after each
// crash with the ride keys back at 0 and no objects left over from the ride before. Each ride here
// ends within seconds against standing cars that close all four lanes.

#include "game/autopilot/AutopilotDirector.h"

#include <gtest/gtest.h>

#include "tests/support/HeadlessGame.h"

#include <memory>
#include <vector>

#include "AutopilotRoad.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/PlatformInput.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/autopilot/Autopilot.h"
#include "game/autopilot/AutopilotLog.h"
#include "game/core/SettingsKeys.h"
#include "game/ride/PlayerControls.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kSceneName = "ClosedRoad";

class AutopilotDirectorTest : public testing::Test, protected testsupport::HeadlessGame {
  protected:
    AutopilotDirectorTest() {
        engine::SceneManager::Register(kSceneName, 1, [](engine::Scene&) {
            BuildAutopilotRoad();
            for (float x : HighwayLanes()) AddStandingCar(x, 60.0f);
        });
        AutopilotLog::Clear();
    }

    /// Runs until the log holds this many rides or a minute has passed.
    void RunUntilRides(std::size_t count) {
        for (int frame = 0; frame < 3600 && AutopilotLog::rides().size() < count; ++frame)
            engine.RunFrame(kFrame);
    }
};

TEST_F(AutopilotDirectorTest, RestartsTheRideAfterEachCrashWithNothingLeftOver) {
    engine.LoadSceneNow(kSceneName);
    EnableAutopilot({.restartAfterCrash = true, .restartDelay = 1.0f});
    keys::CurScore.Set(500);  // the crashed ride's score, as the score keeps it
    std::vector<std::size_t> objectsAtStart;
    for (std::size_t rides = 1; rides <= 3; ++rides) {
        RunUntilRides(rides);
        ASSERT_EQ(AutopilotLog::rides().size(), rides);
        objectsAtStart.push_back(engine.objectCount());
    }
    EXPECT_EQ(keys::CurScore.Get(), 0);
    EXPECT_EQ(objectsAtStart[1], objectsAtStart[0]);
    EXPECT_EQ(objectsAtStart[2], objectsAtStart[0]);
    EXPECT_EQ(engine::GameObject::Find("Player")->GetComponents<Autopilot>().size(), 1u);
    for (std::size_t i = 0; i < 2; ++i) {
        const RideSummary& ride = AutopilotLog::rides()[i];
        EXPECT_TRUE(ride.crashed) << i;
        EXPECT_NE(ride.cause, CrashCause::None) << i;
        EXPECT_NEAR(ride.distance, 60.0f, 5.0f) << i;
        EXPECT_GT(ride.seconds, 1.0f) << i;
    }
}

TEST_F(AutopilotDirectorTest, WithoutRestartsTheCrashedRideIsLeftAsItIs) {
    engine.LoadSceneNow(kSceneName);
    EnableAutopilot();
    engine.RunFrames(60 * 20, kFrame);
    ASSERT_EQ(AutopilotLog::rides().size(), 1u);
    EXPECT_TRUE(AutopilotLog::rides().front().crashed);
    EXPECT_TRUE(engine::GameObject::Find("Player")->GetComponent<PlayerControls>()->dead);
    // The keys and the tilt are the player's again, for the game-over screen.
    EXPECT_FALSE(engine::Input::GetKey("Up"));
    EXPECT_FALSE(engine::Input::GetKey("Down"));
    EXPECT_EQ(engine::Input::acceleration().x, 0.0f);
}

}  // namespace
}  // namespace game
