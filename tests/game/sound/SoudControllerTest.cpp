#include "game/sound/SoudController.h"

#include <cmath>

#include <gtest/gtest.h>

#include "EngineSoundFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "game/ride/PlayerControls.h"
#include "game/sound/EngineLoops.h"

namespace game {
namespace {

class SoudControllerTest : public testing::Test {
  protected:
    EngineSoundScene scene;
    PlayerControls& rider = *scene.rider;
    SoudController& sound = *scene.sound;
};

TEST_F(SoudControllerTest, EachLoopPlaysOnRepeatFromASourceOfItsOwnOnTheBike) {
    rider.SetGameState(GameState::Stopped);
    scene.RunFrames(1);
    ASSERT_EQ(scene.bike->GetComponents<engine::AudioSource>().size(), 3u);
    const std::pair<engine::AudioSource*, std::shared_ptr<engine::AudioClip>> loops[] = {
        {sound.m_LowAccel, sound::LowAccelLoop()},
        {sound.m_LowDecel, sound::LowDecelLoop()},
        {sound.m_HighAccel, sound::HighAccelLoop()}};
    for (const auto& [source, clip] : loops) {
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(source->clip, clip);
        EXPECT_TRUE(source->loop);
        EXPECT_TRUE(source->isPlaying());
        EXPECT_EQ(source->dopplerLevel, 0.0f);
        EXPECT_EQ(source->volume, 0.0f);
    }
}

TEST(SoudControllerSimpleTest, MakesTheHighLoadSourceOnly) {
    engine::Engine engine;
    engine::GameObject* bike = engine::GameObject::Create("Player");
    auto* rider = bike->AddComponent<PlayerControls>();
    rider->SetEnabled(false);
    rider->SetGameState(GameState::Playing);
    SoudController* sound = AddEngineSound(*bike, *rider);
    sound->engineSoundStyle = EngineAudioOptions::Simple;
    rider->startAcceleration = true;
    rider->Revs = 0.5f;
    engine.RunFrames(40, EngineSoundScene::kFrame);

    EXPECT_EQ(bike->GetComponents<engine::AudioSource>().size(), 1u);
    EXPECT_EQ(sound->m_LowAccel, nullptr);
    EXPECT_EQ(sound->m_LowDecel, nullptr);
    EXPECT_FLOAT_EQ(sound->m_HighAccel->volume, 1.0f);
    EXPECT_FLOAT_EQ(sound->m_HighAccel->pitch, 1.5f);
}

class SoudControllerSilenceTest : public SoudControllerTest,
                                  public testing::WithParamInterface<GameState> {};

TEST_P(SoudControllerSilenceTest, IsSilentOutsidePlayingAndResumesFromItsFades) {
    scene.Ride(40, 0.8f, 0.7f, true);
    ASSERT_GT(Rms(scene.Listen(0.1)), 0.01);
    const float fade = sound.fadeVal;
    const float pushFade = sound.fadePushSound;

    rider.SetGameState(GetParam());
    scene.Ride(5, 0.8f, 0.7f, true);
    EXPECT_EQ(sound.m_LowAccel->volume, 0.0f);
    EXPECT_EQ(sound.m_LowDecel->volume, 0.0f);
    EXPECT_EQ(sound.m_HighAccel->volume, 0.0f);
    EXPECT_EQ(Rms(scene.Listen(0.1)), 0.0);
    EXPECT_EQ(sound.fadeVal, fade);
    EXPECT_EQ(sound.fadePushSound, pushFade);

    rider.SetGameState(GameState::Playing);
    scene.Ride(1, 0.8f, 0.7f, true);
    EXPECT_FLOAT_EQ(sound.m_HighAccel->volume, 1.0f);  // no fading in again from silence
    EXPECT_FLOAT_EQ(sound.m_LowDecel->volume, std::log10(pushFade));
}

INSTANTIATE_TEST_SUITE_P(States, SoudControllerSilenceTest,
                         testing::Values(GameState::Stopped, GameState::Pause, GameState::Dead),
                         [](const testing::TestParamInfo<GameState>& info) {
                             switch (info.param) {
                                 case GameState::Stopped:
                                     return "Stopped";
                                 case GameState::Pause:
                                     return "Pause";
                                 default:
                                     return "Dead";
                             }
                         });

TEST_F(SoudControllerTest, HeardPitchFollowsTheRevs) {
    constexpr int kRate = engine::NullAudioBackend::kSampleRate;
    // Off the throttle only the low-load loop sounds, at 0.1 + 1.7 × revs of its rate.
    scene.Ride(30, 0.3f, 0.5f, false);
    const double low = FundamentalHz(scene.Listen(0.3), kRate, 20.0, 250.0);
    scene.Ride(30, 0.9f, 0.5f, false);
    const double high = FundamentalHz(scene.Listen(0.3), kRate, 20.0, 250.0);

    EXPECT_NEAR(low, sound::kLowLoadFiringHz * 0.61, 2.0);
    EXPECT_NEAR(high, sound::kLowLoadFiringHz * 1.63, 4.0);
}

}  // namespace
}  // namespace game
