#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "tests/engine/audio/AudioFixture.h"

namespace engine::test {
namespace {

using Kind = AudioEngine::PlayRecord::Kind;

class AudioSourceTest : public AudioFixture {};

TEST_F(AudioSourceTest, PlayRunsTheClipAndRecordsIt) {
    AudioSource* source = MakeSource(SineClip(440.0f, 1.0));
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    engine.RunFrames(30);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5f, 1e-4f);
    ASSERT_EQ(audio.history().size(), 1u);
    EXPECT_EQ(audio.history()[0].kind, Kind::Play);
    EXPECT_EQ(audio.history()[0].source, source);
    EXPECT_EQ(audio.PlayCount(*source->clip), 1);
}

TEST_F(AudioSourceTest, OneTimeClipEndsAndRewinds) {
    AudioSource* source = MakeSource(SineClip(440.0f, 0.5));
    source->Play();
    engine.RunFrames(31);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
    EXPECT_EQ(sounding(), 0);
}

TEST_F(AudioSourceTest, LoopingClipWrapsAround) {
    AudioSource* source = MakeSource(SineClip(440.0f, 0.5), true);
    source->Play();
    engine.RunFrames(45);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.25f, 1e-4f);
}

TEST_F(AudioSourceTest, PlayOneShotPlaysOverTheClipWithoutStoppingIt) {
    AudioSource* source = MakeSource(SineClip(440.0f, 1.0), true);
    auto crash = SineClip(100.0f, 0.25);
    source->Play();
    engine.RunFrames(6);
    source->PlayOneShot(crash, 0.5f);
    EXPECT_EQ(sounding(), 2);
    engine.RunFrames(6);
    EXPECT_NEAR(source->time(), 0.2f, 1e-4f) << "the clip ran on undisturbed";
    engine.RunFrames(12);
    EXPECT_EQ(sounding(), 1) << "the crash ended, the clip plays on";
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(audio.playedOnce(), std::vector<const AudioClip*>{crash.get()});
    EXPECT_EQ(audio.history().back().value, 0.5f);
}

TEST_F(AudioSourceTest, OneShotAloneCountsAsPlayingUntilItEnds) {
    AudioSource* source = MakeSource(nullptr);
    source->PlayOneShot(SineClip(100.0f, 0.25));
    EXPECT_TRUE(source->isPlaying());
    engine.RunFrames(16);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, ANewOneShotPastTheLimitStopsTheOldest) {
    AudioSource* source = MakeSource(nullptr);
    auto shot = SineClip(100.0f, 1.0);
    for (int i = 0; i < AudioSource::kMaxOneShots + 1; ++i)
        source->PlayOneShot(shot);
    EXPECT_EQ(sounding(), AudioSource::kMaxOneShots);
    EXPECT_EQ(audio.playedOnce().size(), static_cast<size_t>(AudioSource::kMaxOneShots + 1));
}

TEST_F(AudioSourceTest, StopSilencesTheClipAndItsOneShots) {
    AudioSource* source = MakeSource(SineClip(440.0f, 1.0), true);
    source->Play();
    source->PlayOneShot(SineClip(100.0f, 1.0));
    engine.RunFrames(10);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
    EXPECT_EQ(sounding(), 0);
}

TEST_F(AudioSourceTest, PlayDelayedWaitsForTheDelayThenPlaysFromTheStart) {
    AudioSource* source = MakeSource(SineClip(440.0f, 1.0));
    source->PlayDelayed(0.5f);
    EXPECT_TRUE(source->isPlaying()) << "waiting counts as playing";
    engine.RunFrames(29);
    EXPECT_EQ(sounding(), 0);
    EXPECT_EQ(source->time(), 0.0f);
    engine.RunFrames(2);
    EXPECT_EQ(sounding(), 1);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(audio.history()[0].kind, Kind::PlayDelayed);
    EXPECT_EQ(audio.history()[0].value, 0.5f);
}

TEST_F(AudioSourceTest, PlayDelayedCountsGameTimeSoItWaitsOutThePause) {
    AudioSource* source = MakeSource(SineClip(440.0f, 1.0));
    Time::SetTimeScale(0.0f);
    source->PlayDelayed(0.5f);
    engine.RunFrames(60);
    EXPECT_EQ(sounding(), 0);
    Time::SetTimeScale(1.0f);
    engine.RunFrames(31);
    EXPECT_EQ(sounding(), 1);
}

TEST_F(AudioSourceTest, StopCancelsADelayedPlay) {
    AudioSource* source = MakeSource(SineClip(440.0f, 1.0));
    source->PlayDelayed(0.1f);
    source->Stop();
    engine.RunFrames(20);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(sounding(), 0);
}

TEST_F(AudioSourceTest, GamePauseKeepsSoundPlaying) {
    AudioSource* source = MakeSource(SineClip(440.0f, 1.0));
    source->Play();
    Time::SetTimeScale(0.0f);
    engine.RunFrames(30);
    EXPECT_NEAR(source->time(), 0.5f, 1e-4f);
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndPlayResumesFromIt) {
    AudioSource* source = MakeSource(SineClip(440.0f, 1.0));
    source->Play();
    engine.RunFrames(15);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    engine.RunFrames(30);
    EXPECT_NEAR(source->time(), 0.25f, 1e-4f);
    source->Play();
    engine.RunFrames(15);
    EXPECT_NEAR(source->time(), 0.5f, 1e-4f);
}

TEST_F(AudioSourceTest, SetTimeChoosesWhereTheClipPlaysFrom) {
    AudioSource* source = MakeSource(SineClip(440.0f, 1.0));
    source->SetTime(0.25f);
    EXPECT_EQ(source->time(), 0.25f);
    source->Play();
    engine.RunFrames(15);
    EXPECT_NEAR(source->time(), 0.5f, 1e-4f);
    source->SetTime(0.1f);
    EXPECT_NEAR(source->time(), 0.1f, 1e-4f);
    source->Stop();
    source->Play();
    EXPECT_EQ(source->time(), 0.0f) << "a stop rewinds";
}

TEST_F(AudioSourceTest, AssigningAnotherClipStopsTheOnePlaying) {
    AudioSource* source = MakeSource(SineClip(440.0f, 1.0), true);
    source->Play();
    source->clip = SineClip(220.0f, 1.0);
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(sounding(), 0);
}

enum class SwitchOff { DisableComponent, DeactivateObject };
class AudioSourceSwitchedOff : public AudioFixture, public testing::WithParamInterface<SwitchOff> {
  protected:
    void Set(AudioSource& source, bool on) {
        if (GetParam() == SwitchOff::DisableComponent)
            source.SetEnabled(on);
        else
            source.gameObject().SetActive(on);
    }
};

TEST_P(AudioSourceSwitchedOff, StopsAndPlaysOnAwakeAgainWhenBack) {
    AudioSource* source = MakeSource(SineClip(440.0f, 1.0), true);
    source->Play();
    source->PlayOneShot(SineClip(100.0f, 1.0));
    engine.RunFrames(10);
    Set(*source, false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(sounding(), 0);

    Set(*source, true);
    EXPECT_FALSE(source->isPlaying()) << "playOnAwake is off";
    Set(*source, false);
    source->playOnAwake = true;
    Set(*source, true);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Ways, AudioSourceSwitchedOff,
                         testing::Values(SwitchOff::DisableComponent, SwitchOff::DeactivateObject));

TEST_F(AudioSourceTest, PlayOnAwakePlaysWhenTheObjectIsMade) {
    auto* source = GameObject::Create("Music")->AddComponent<AudioSource>();
    EXPECT_FALSE(source->isPlaying()) << "no clip yet";
    GameObject* object = GameObject::Create("Engine");
    object->SetActive(false);
    auto* hum = object->AddComponent<AudioSource>();
    hum->clip = SineClip(60.0f, 1.0);
    object->SetActive(true);
    EXPECT_TRUE(hum->isPlaying());
}

TEST_F(AudioSourceTest, PlayingASwitchedOffSourceWarnsAndDoesNothing) {
    AudioSource* source = MakeSource(SineClip(440.0f, 1.0));
    source->SetEnabled(false);
    LogCapture log;
    source->Play();
    source->PlayDelayed(1.0f);
    source->PlayOneShot(source->clip);
    EXPECT_EQ(log.Messages(), std::vector<std::string>(3, "Can not play a disabled audio source"));
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(audio.history().empty());
}

TEST_F(AudioSourceTest, RunningOutOfVoicesWarnsOnce) {
    auto clip = SineClip(440.0f, 1.0);
    LogCapture log;
    for (int i = 0; i < AudioMixer::kVoiceCount + 2; ++i)
        MakeSource(clip)->Play();
    EXPECT_EQ(sounding(), AudioMixer::kVoiceCount);
    EXPECT_EQ(log.Messages(),
              std::vector<std::string>{"Audio: every voice is busy, sounds are being dropped"});
}

TEST(AudioEngineInstall, ASourceWithoutAudioInstalledGetsTheNullOutput) {
    Engine engine;
    auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->clip = SineClip(440.0f, 1.0);
    source->Play();
    ASSERT_NE(AudioEngine::Find(), nullptr);
    EXPECT_EQ(AudioEngine::Find()->backend().name(), "null");
    engine.RunFrames(30);
    EXPECT_NEAR(source->time(), 0.5f, 1e-4f);
}

TEST(AudioEngineInstall, AReplacedAudioSystemTakesOverTheLiveSources) {
    Engine engine;
    auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->clip = SineClip(440.0f, 1.0);
    AudioEngine& replacement = AudioEngine::Install(engine, true);
    EXPECT_FALSE(source->isPlaying()) << "the old output went with its voices";
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(replacement.PlayCount(*source->clip), 1);
}

}  // namespace
}  // namespace engine::test
