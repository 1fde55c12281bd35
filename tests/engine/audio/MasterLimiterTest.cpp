// The master bus's limiter: what is heard never passes the ceiling, a mix below it goes
// through untouched, and after a loud moment the gain comes back.
#include "engine/audio/MasterLimiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/synth/Oscillator.h"

namespace engine::test {
namespace {

constexpr int kRate = NullAudioBackend::kSampleRate;

std::vector<float> Sine(float hz, double seconds, float level) {
    std::vector<float> wave = synth::Tone(synth::Waveform::Sine, seconds, hz, hz, kRate);
    for (float& sample : wave) sample *= level;
    return wave;
}

float Peak(const std::vector<float>& samples, size_t from = 0) {
    float peak = 0.0f;
    for (size_t i = from; i < samples.size(); ++i) peak = std::max(peak, std::abs(samples[i]));
    return peak;
}

TEST(MasterLimiter, AMixUnderTheCeilingGoesThroughUntouched) {
    MasterLimiter limiter(kRate);
    const std::vector<float> mix = Sine(440.0f, 0.5, MasterLimiter::kCeiling);
    std::vector<float> heard = mix;
    limiter.Process(heard);
    EXPECT_EQ(heard, mix);
}

TEST(MasterLimiter, LoudSoundsMeetingNeverPassTheCeilingAndTheGainComesBack) {
    MasterLimiter limiter(kRate);
    // Three full-scale sounds together, then a quiet one: the engine after the crash.
    std::vector<float> mix = Sine(110.0f, 0.3, 1.0f);
    for (const std::vector<float>& other : {Sine(170.0f, 0.3, 1.0f), Sine(260.0f, 0.3, 1.0f)})
        for (size_t i = 0; i < mix.size(); ++i) mix[i] += other[i];
    ASSERT_GT(Peak(mix), 2.0f);
    const size_t loud = mix.size();
    const std::vector<float> quiet = Sine(440.0f, 1.0, 0.5f);
    mix.insert(mix.end(), quiet.begin(), quiet.end());

    // In blocks, as the output hands them over.
    for (size_t at = 0; at < mix.size(); at += 1000)
        limiter.Process(std::span<float>(mix).subspan(at, std::min<size_t>(1000, mix.size() - at)));
    EXPECT_LE(Peak(mix), MasterLimiter::kCeiling + 1e-6f);
    // Half a second after the loud part the quiet sound is heard at its own level again.
    EXPECT_NEAR(Peak(mix, loud + kRate / 2), 0.5f, 0.005f);
    EXPECT_GT(limiter.gain(), 0.99f);
}

}  // namespace
}  // namespace engine::test
