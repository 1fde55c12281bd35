// The OpenAL Soft output, run on a loopback device so that it mixes into memory: the
// same engine and sources as the game, heard through OpenAL's own mixer.

#include "engine/audio/OpenALBackend.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioReverbZone.h"
#include "tests/engine/audio/AudioFixture.h"
#include "tests/engine/audio/SignalProbe.h"

namespace engine::test {
namespace {

constexpr int kRate = 44100;

class OpenALBackendTest : public testing::Test {
  protected:
    void SetUp() override {
        auto loopback = OpenALBackend::OpenLoopback(kRate);
        if (!loopback)
            GTEST_SKIP() << "OpenAL Soft has no loopback device here";
        output = loopback.get();
        auto audio = std::make_unique<AudioEngine>(std::move(loopback));
        engine.SetAudio(std::move(audio));
        GameObject::Create("Camera")->AddComponent<AudioListener>();
    }
    AudioSource* MakeSource(std::shared_ptr<AudioClip> clip, bool loop) {
        auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        source->playOnAwake = false;
        source->clip = std::move(clip);
        source->loop = loop;
        return source;
    }
    /// One frame of the game, then what OpenAL mixes over seconds.
    std::vector<float> Frame(double seconds) {
        engine.RunFrame(1.0f / 60.0f);
        std::vector<float> out(static_cast<size_t>(seconds * kRate));
        output->RenderLoopback(out);
        return out;
    }

    Engine engine;
    OpenALBackend* output = nullptr;
};

TEST_F(OpenALBackendTest, PlaysAtThePitchAskedAndStops) {
    AudioSource* source = MakeSource(SineClip(441.0f, 100.0 / kRate), true);
    source->Play();
    EXPECT_NEAR(ZeroCrossingFrequency(Frame(0.2), kRate), 441.0, 1.0);
    source->pitch = 2.0f;
    Frame(0.05);  // the new pitch glides in
    EXPECT_NEAR(ZeroCrossingFrequency(Frame(0.2), kRate), 882.0, 2.0);
    source->Stop();
    Frame(0.05);
    EXPECT_LT(Rms(Frame(0.1)), 1e-4);
}

TEST_F(OpenALBackendTest, TracksPositionAndTheEndOfAClip) {
    AudioSource* source = MakeSource(SineClip(440.0f, 0.5), false);
    source->Play();
    Frame(0.25);
    EXPECT_NEAR(source->time(), 0.25f, 0.01f);
    EXPECT_TRUE(source->isPlaying());
    Frame(0.3);
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(OpenALBackendTest, PauseHoldsThePlace) {
    AudioSource* source = MakeSource(SineClip(440.0f, 1.0), false);
    source->Play();
    Frame(0.2);
    source->Pause();
    EXPECT_LT(Rms(Frame(0.2)), 1e-4);
    source->UnPause();
    EXPECT_NEAR(source->time(), 0.2f, 0.01f);
    EXPECT_GT(Rms(Frame(0.1)), 0.1);
}

TEST_F(OpenALBackendTest, UnpausingAVoiceThatPlaysLeavesItAlone) {
    // A one-shot started while its source is paused plays on when the source resumes.
    const VoiceHandle voice = output->Start(SineClip(440.0f, 1.0), {}, 0.0);
    std::vector<float> out(kRate / 10);
    output->RenderLoopback(out);
    output->SetPaused(voice, false);
    EXPECT_NEAR(output->Time(voice), 0.1, 0.01);
}

TEST_F(OpenALBackendTest, OneShotsMixOverTheClip) {
    AudioSource* source = MakeSource(SineClip(441.0f, 100.0 / kRate), true);
    source->Play();
    const double alone = Rms(Frame(0.1));
    source->PlayOneShot(SineClip(882.0f, 1.0));
    // Two tones as loud as each other, whatever their phases, add up to √2 as loud.
    EXPECT_NEAR(Rms(Frame(0.1)), std::sqrt(2.0) * alone, 0.05 * alone);
}

TEST_F(OpenALBackendTest, InsideAReverbZoneTheRoomRingsOnAfterTheSound) {
    if (!output->hasReverb())
        GTEST_SKIP() << "no EFX";
    AudioSource* source = MakeSource(SineClip(440.0f, 0.2), false);
    const auto tailAfterOneSound = [&] {
        source->Play();
        Frame(0.25);
        Frame(0.0);  // the clip has ended
        return Rms(Frame(0.1));
    };
    const double dry = tailAfterOneSound();
    auto* zone = GameObject::Create("Tunnel")->AddComponent<AudioReverbZone>();
    zone->reverbPreset = ReverbPreset::Tunnel;
    Frame(0.5);  // the room settles in
    const double wet = tailAfterOneSound();
    EXPECT_LT(dry, 1e-4);
    EXPECT_GT(wet, 1e-3);
}

}  // namespace
}  // namespace engine::test
