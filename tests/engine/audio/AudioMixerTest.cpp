#include "engine/audio/AudioMixer.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "tests/engine/audio/AudioFixture.h"
#include "tests/engine/audio/SignalProbe.h"

namespace engine::test {
namespace {

constexpr int kRate = NullAudioBackend::kSampleRate;

std::vector<float> Render(AudioMixer& mixer, double seconds) {
    std::vector<float> out(static_cast<size_t>(seconds * kRate));
    mixer.Render(out);
    return out;
}

VoiceParams Looping(float pitch = 1.0f) {
    return {.gain = 1.0f, .pitch = pitch, .loop = true};
}

struct PitchCase {
    float pitch;
    int clipRate;
    double heardHz;
};
class MixerPitch : public testing::TestWithParam<PitchCase> {};

TEST_P(MixerPitch, ResamplesTheClipByItsRateAndPitch) {
    const PitchCase c = GetParam();
    AudioMixer mixer(kRate);
    mixer.Start(SineClip(440.0f, 1.0, c.clipRate), Looping(c.pitch), 0.0);
    const std::vector<float> heard = Render(mixer, 0.5);
    EXPECT_NEAR(ZeroCrossingFrequency(heard, kRate), c.heardHz, 1.0);
}

INSTANTIATE_TEST_SUITE_P(
    Rates, MixerPitch,
    testing::Values(PitchCase{1.0f, kRate, 440.0}, PitchCase{2.0f, kRate, 880.0},
                    PitchCase{0.5f, kRate, 220.0}, PitchCase{1.37f, kRate, 440.0 * 1.37},
                    PitchCase{1.0f, 22050, 440.0}, PitchCase{2.0f, 22050, 880.0}));

TEST(AudioMixer, VoicesAddUpScaledByTheirGainAndTheMaster) {
    AudioMixer mixer(kRate);
    mixer.Start(LevelClip(1.0, 0.5f), {.gain = 1.0f, .loop = true}, 0.0);
    mixer.Start(LevelClip(1.0, 0.5f), {.gain = 0.5f, .loop = true}, 0.0);
    mixer.SetMasterGain(0.8f);
    mixer.Advance(1);  // let the master gain settle
    const std::vector<float> heard = Render(mixer, 0.01);
    EXPECT_NEAR(heard.back(), (0.5f + 0.25f) * 0.8f, 1e-5f);
}

TEST(AudioMixer, GainChangesGlideAcrossABlock) {
    AudioMixer mixer(kRate);
    const VoiceHandle voice = mixer.Start(LevelClip(1.0), {.gain = 1.0f, .loop = true}, 0.0);
    mixer.Set(voice, {.gain = 0.0f, .loop = true});
    const std::vector<float> heard = Render(mixer, 0.01);
    EXPECT_GT(heard.front(), 0.99f);
    EXPECT_NEAR(heard[heard.size() / 2], 0.5f, 0.01f);
    EXPECT_NEAR(heard.back(), 0.0f, 1e-5f);
    EXPECT_TRUE(std::is_sorted(heard.rbegin(), heard.rend()));
}

TEST(AudioMixer, OneTimeClipEndsInsideTheBlockAndFreesItsVoice) {
    AudioMixer mixer(kRate);
    const auto clip = AudioClip::Create("blip", std::vector<float>(100, 1.0f), kRate);
    const VoiceHandle voice = mixer.Start(clip, {}, 0.0);
    std::vector<float> heard(300);
    mixer.Render(heard);
    EXPECT_EQ(heard[98], 1.0f);
    EXPECT_TRUE(std::all_of(heard.begin() + 100, heard.end(), [](float s) { return s == 0.0f; }));
    EXPECT_FALSE(mixer.IsActive(voice));
    EXPECT_EQ(mixer.activeVoiceCount(), 0);
}

TEST(AudioMixer, LoopWrapsWithoutAGap) {
    // One period of 441 Hz: looped, it is a steady tone.
    AudioMixer mixer(kRate);
    mixer.Start(SineClip(441.0f, 100.0 / kRate), Looping(), 0.0);
    const std::vector<float> heard = Render(mixer, 0.5);
    EXPECT_NEAR(ZeroCrossingFrequency(heard, kRate), 441.0, 0.1);
    for (size_t at = 0; at + 100 <= heard.size(); at += 100)
        EXPECT_NEAR(Rms(std::span(heard).subspan(at, 100)), 0.7071, 0.001) << "at " << at;
}

TEST(AudioMixer, AdvancingMovesVoicesAsRenderingDoes) {
    AudioMixer rendered(kRate), advanced(kRate);
    const auto clip = SineClip(440.0f, 0.3);
    const VoiceHandle a = rendered.Start(clip, Looping(1.5f), 0.1);
    const VoiceHandle b = advanced.Start(clip, Looping(1.5f), 0.1);
    for (int frame = 0; frame < 40; ++frame) {
        Render(rendered, 1.0 / 60.0);
        advanced.Advance(kRate / 60);
    }
    EXPECT_NEAR(rendered.Time(a), advanced.Time(b), 1e-9);
    EXPECT_NEAR(rendered.Time(a), std::fmod(0.1 + 1.5 * 40 / 60.0, 0.3), 1e-6);
}

TEST(AudioMixer, StaleHandlesReachNothing) {
    AudioMixer mixer(kRate);
    const VoiceHandle first = mixer.Start(LevelClip(1.0), {}, 0.0);
    mixer.Stop(first);
    const VoiceHandle second = mixer.Start(LevelClip(1.0), {}, 0.0);
    ASSERT_EQ(first.index, second.index) << "the slot is reused";
    mixer.Stop(first);
    EXPECT_TRUE(mixer.IsActive(second));
    EXPECT_FALSE(mixer.IsActive(first));
}

TEST(AudioMixer, RefusesVoicesPastThePool) {
    AudioMixer mixer(kRate);
    const auto clip = LevelClip(1.0);
    for (int i = 0; i < AudioMixer::kVoiceCount; ++i)
        ASSERT_TRUE(mixer.Start(clip, {}, 0.0).valid());
    EXPECT_FALSE(mixer.Start(clip, {}, 0.0).valid());
}

}  // namespace
}  // namespace engine::test
