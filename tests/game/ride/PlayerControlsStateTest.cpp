#include <functional>
#include <ostream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "RiderScene.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/Projector.h"
#include "game/core/SettingsKeys.h"
#include "game/hud/GameUIController.h"
#include "game/ride/PlayerControls.h"

namespace game {
namespace {

class RiderStateTest : public testing::Test {
  protected:
    float Z() const { return rider.transform().position().z; }

    RiderScene scene;
    PlayerControls& rider = *scene.rider;
};

TEST_F(RiderStateTest, SetUpBeforeTheFirstFrame) {
    keys::SoundVolSettings.Set(0.4f);
    rider.m_Topspeed = 42.0f;
    rider.JumpSpeed = 12.0f;
    rider.frontLight->SetEnabled(true);
    scene.RunFrames(1);

    EXPECT_EQ(rider.gameUIController, scene.hud);
    EXPECT_EQ(engine::PhysicsWorld::Current()->gravity(), glm::vec3(0.0f, -20.0f, 0.0f));
    ASSERT_NE(rider.tempref, nullptr);
    EXPECT_EQ(rider.tempref->transform().parent(), &rider.transform());
    EXPECT_EQ(rider.Target, &engine::GameObject::Find("TargetDirection")->transform());
    EXPECT_FLOAT_EQ(rider.audioSource->volume, 0.4f);
    EXPECT_EQ(rider.tempMaxSpeed, 42.0f);
    EXPECT_EQ(rider.CacheJumpSpeed, 12.0f);
    EXPECT_EQ(rider.cameraLocalPosition, glm::vec3(0.0f, 2.29f, 0.3f));
    EXPECT_EQ(rider.startCamLocalPos, rider.cameraLocalPosition);
    EXPECT_EQ(rider.rearUpScaleSprite, scene.hud->rearUpBtn_Sprite);
    EXPECT_EQ(rider.curMotorbikeName, "YamahaYZF750R");
    EXPECT_FALSE(rider.frontLight->enabled());
    EXPECT_FALSE(rider.speedoLight->enabled());
}

TEST_F(RiderStateTest, PlayingRollsDownTheRoadAndCountsTheDistance) {
    scene.RunFrames(60);
    const glm::vec3 position = rider.transform().position();
    EXPECT_NEAR(position.z, -rider.minSpeed, 1e-3f);
    EXPECT_FLOAT_EQ(position.y, 0.5f);
    EXPECT_NEAR(rider.Distance, rider.minSpeed, 1e-3f);
}

TEST_F(RiderStateTest, StoppedKeepsRollingAtItsLastSpeed) {
    rider.accelerBtnPressed = true;
    scene.RunFrames(30);
    rider.SetGameState(GameState::Stopped);
    const float speed = rider.speed;
    const float target = rider.TargetSpeed;
    const float distance = rider.Distance;
    const float z = Z();

    scene.RunFrames(60);
    EXPECT_EQ(rider.speed, speed);
    EXPECT_EQ(rider.TargetSpeed, target);
    EXPECT_EQ(rider.Distance, distance);
    EXPECT_NEAR(Z(), z - speed, 1e-3f);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(RiderStateTest, PauseStandsStillWithTimeAtAStandstill) {
    scene.RunFrames(10);
    rider.isDrifted = true;
    rider.brakesDriftSound->SetActive(true);
    scene.hud->brakesDriftDangeurIcon->SetActive(true);
    rider.isRearUpActive = true;
    rider.rearUpLoopAudioSource->SetActive(true);
    rider.SetGameState(GameState::Pause);
    const float z = Z();

    scene.RunFrames(1);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(Z(), z);
    EXPECT_FALSE(rider.isDrifted);
    EXPECT_FALSE(rider.brakesDriftSound->activeSelf());
    EXPECT_FALSE(scene.hud->brakesDriftDangeurIcon->activeSelf());
    EXPECT_FALSE(rider.isRearUpActive);
    EXPECT_FALSE(rider.rearUpLoopAudioSource->activeSelf());
    scene.RunFrames(10);
    EXPECT_EQ(Z(), z);

    rider.SetGameState(GameState::Playing);
    scene.RunFrames(2);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_LT(Z(), z);
}

TEST_F(RiderStateTest, DieEndsTheRideWhereItIs) {
    scene.RunFrames(10);
    rider.isRearUpActive = true;
    rider.Die();
    const float z = Z();
    EXPECT_EQ(rider.CurrentGameState, GameState::Dead);
    EXPECT_TRUE(rider.dead);
    EXPECT_FALSE(rider.dustParticles->activeSelf());
    EXPECT_FALSE(rider.lensFlare->enabled());

    scene.RunFrames(10);
    EXPECT_EQ(Z(), z);
    EXPECT_FALSE(rider.isRearUpActive);
}

TEST_F(RiderStateTest, TheEndOfATimeTrialEndsTheEffectsDriftAndWheelie) {
    scene.RunFrames(1);
    rider.isDrifted = true;
    scene.hud->brakesDriftDangeurIcon->SetActive(true);
    rider.isRearUpActive = true;
    rider.rearUpLoopAudioSource->SetActive(true);
    rider.TimeTrialWin();
    EXPECT_FALSE(rider.isDrifted);
    EXPECT_FALSE(scene.hud->brakesDriftDangeurIcon->activeSelf());
    EXPECT_FALSE(rider.isRearUpActive);
    EXPECT_FALSE(rider.rearUpLoopAudioSource->activeSelf());
    EXPECT_FALSE(rider.dustParticles->activeSelf());
    EXPECT_FALSE(rider.lensFlare->enabled());
}

TEST_F(RiderStateTest, ACloseOvertakeIsCountedAndHeard) {
    keys::CloseOvertakes.Set(2);
    scene.RunFrames(1);
    rider.AddCloseOvertacke();
    EXPECT_EQ(keys::CloseOvertakes.Get(), 3);
    EXPECT_EQ(scene.audio->PlayCount(*rider.quickWindBlowSound), 1);
}

TEST_F(RiderStateTest, GravityHoldsTheBikeWhileRidingAndNotJumping) {
    rider.bikeRigidBody->SetUseGravity(false);
    rider.jump = true;
    scene.RunFrames(3);
    EXPECT_FALSE(rider.bikeRigidBody->useGravity());

    rider.jump = false;
    scene.RunFrames(3);
    EXPECT_TRUE(rider.bikeRigidBody->useGravity());

    rider.Die();
    rider.bikeRigidBody->SetUseGravity(false);
    scene.RunFrames(3);
    EXPECT_FALSE(rider.bikeRigidBody->useGravity());
}

// Nothing outside the rider can set the state or `dead` on its own, which is what keeps the
// two from disagreeing.
static_assert(
    !std::is_assignable_v<decltype((std::declval<PlayerControls&>().CurrentGameState)), GameState>);
static_assert(!std::is_assignable_v<decltype((std::declval<PlayerControls&>().dead)), bool>);

struct StatePathCase {
    std::string label;
    std::vector<std::function<void(PlayerControls&)>> steps;
    GameState state;  ///< after the last step
    bool dead;
};

void PrintTo(const StatePathCase& c, std::ostream* os) {
    *os << c.label;
}

class StatePathTest : public testing::TestWithParam<StatePathCase> {};

// Every way the ride's state changes, each step followed by a frame: a Dead rider is always
// dead, a Playing one never.
TEST_P(StatePathTest, DeadFollowsTheState) {
    RiderScene scene;
    PlayerControls& rider = *scene.rider;
    scene.RunFrames(10);
    ASSERT_EQ(rider.CurrentGameState, GameState::Playing);
    ASSERT_FALSE(rider.dead);
    int step = 0;
    for (const auto& act : GetParam().steps) {
        act(rider);
        for (int frame = 0; frame < 2; ++frame) {
            if (rider.CurrentGameState == GameState::Dead) {
                ASSERT_TRUE(rider.dead) << step;
            }
            if (rider.CurrentGameState == GameState::Playing) {
                ASSERT_FALSE(rider.dead) << step;
            }
            scene.RunFrames(1);
        }
        ++step;
    }
    EXPECT_EQ(rider.CurrentGameState, GetParam().state);
    EXPECT_EQ(rider.dead, GetParam().dead);
}

const auto kDie = [](PlayerControls& p) { p.Die(); };
const auto kRespawn = [](PlayerControls& p) { p.Respawn(); };
const auto kPause = [](PlayerControls& p) { p.SetGameState(GameState::Pause); };
const auto kResume = [](PlayerControls& p) { p.SetGameState(GameState::Playing); };
const auto kStop = [](PlayerControls& p) { p.SetGameState(GameState::Stopped); };
const auto kTimeTrialEnd = [](PlayerControls& p) {
    p.TimeTrialWin();
    p.SetGameState(GameState::Stopped);
};

INSTANTIATE_TEST_SUITE_P(
    Paths, StatePathTest,
    testing::Values(
        StatePathCase{"Crash", {kDie}, GameState::Dead, true},
        StatePathCase{"CrashTwice", {kDie, kDie}, GameState::Dead, true},
        StatePathCase{"DeadFromOutsideDie",
                      {[](PlayerControls& p) { p.SetGameState(GameState::Dead); }},
                      GameState::Dead,
                      true},
        StatePathCase{"CrashThenRespawn", {kDie, kRespawn}, GameState::Playing, false},
        StatePathCase{"CrashRespawnCrash", {kDie, kRespawn, kDie}, GameState::Dead, true},
        // The game-over screen's play-again and main-menu buttons stop a crashed ride.
        StatePathCase{"CrashThenStopped", {kDie, kStop}, GameState::Stopped, true},
        StatePathCase{"CrashStoppedThenPlaying", {kDie, kStop, kResume}, GameState::Playing, false},
        StatePathCase{"Pause", {kPause}, GameState::Pause, false},
        StatePathCase{"PauseThenResume", {kPause, kResume}, GameState::Playing, false},
        StatePathCase{"TimeTrialEnd", {kTimeTrialEnd}, GameState::Stopped, false},
        StatePathCase{"TimeTrialEndThenHit", {kTimeTrialEnd, kDie}, GameState::Dead, true}),
    [](const testing::TestParamInfo<StatePathCase>& info) { return info.param.label; });

TEST_F(RiderStateTest, ACrashedRideStoppedForTheGameOverScreenStaysCrashed) {
    scene.RunFrames(10);
    rider.Die();
    rider.SetGameState(GameState::Stopped);
    rider.isRearUpActive = true;
    scene.RunFrames(1);
    EXPECT_TRUE(rider.dead);
    EXPECT_FALSE(rider.isRearUpActive);
}

TEST_F(RiderStateTest, StoppingARideThatDidNotCrashMarksNothing) {
    scene.RunFrames(10);
    rider.SetGameState(GameState::Stopped);
    rider.isRearUpActive = true;
    scene.RunFrames(1);
    EXPECT_FALSE(rider.dead);
    EXPECT_TRUE(rider.isRearUpActive);
}

struct MotionFault {
    const char* name;
    void (*spoil)(PlayerControls&);
};

TEST(RiderMotionTest, MotionThatIsNoNumberIsRefusedAndTheLastGoodKept) {
    const MotionFault faults[] = {
        {"infinite speed",
         [](PlayerControls& r) { r.speed = std::numeric_limits<float>::infinity(); }},
        {"NaN target speed",
         [](PlayerControls& r) { r.TargetSpeed = std::numeric_limits<float>::quiet_NaN(); }},
        {"NaN lateral offset",
         [](PlayerControls& r) { r.PartialDist = std::numeric_limits<float>::quiet_NaN(); }},
    };
    for (const MotionFault& fault : faults) {
        SCOPED_TRACE(fault.name);
        RiderScene scene;
        PlayerControls& rider = *scene.rider;
        scene.SetInputs({"Up"}, 0.3f);
        scene.RunFrames(30);
        const float goodZ = rider.transform().position().z;

        engine::LogCapture log;
        fault.spoil(rider);
        scene.RunFrames(60);
        const glm::vec3 position = rider.transform().position();
        EXPECT_TRUE(std::isfinite(position.x) && std::isfinite(position.y) &&
                    std::isfinite(position.z));
        EXPECT_TRUE(std::isfinite(rider.speed) && std::isfinite(rider.TargetSpeed));
        EXPECT_LT(position.z, goodZ - 10.0f) << "the ride stopped";
        EXPECT_EQ(log.Messages(engine::LogLevel::Warning),
                  std::vector<std::string>{"The rider's speed or position is not a finite "
                                           "number; it keeps its last good values"});
    }
}

}  // namespace
}  // namespace game
