#include "engine/audio/synth/Oscillator.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "tests/engine/audio/SignalProbe.h"

namespace engine::synth {
namespace {

TEST(Oscillator, SineCrossesZeroEveryHalfPeriod) {
    // 441 Hz at 44100 Hz: exactly 100 samples a period, so the crossings land on samples.
    const Samples s = Tone(Waveform::Sine, 0.1, 441.0f, 441.0f);
    for (int n : {0, 50, 100, 150, 4400})
        EXPECT_NEAR(s[static_cast<size_t>(n)], 0.0f, 1e-4f) << "sample " << n;
    EXPECT_NEAR(s[25], 1.0f, 1e-4f);
    EXPECT_NEAR(s[75], -1.0f, 1e-4f);
}

struct WaveCase {
    Waveform waveform;
    float hz;
};
class EveryWaveform : public testing::TestWithParam<WaveCase> {};

TEST_P(EveryWaveform, KeepsItsFrequencyAndRange) {
    const WaveCase c = GetParam();
    Samples s = Tone(c.waveform, 0.5, c.hz, c.hz);
    const auto [lo, hi] = std::minmax_element(s.begin(), s.end());
    EXPECT_GE(*lo, -1.1f);
    EXPECT_LE(*hi, 1.1f);
    EXPECT_NEAR(test::ZeroCrossingFrequency(s, kSampleRate), c.hz, c.hz * 0.01);
}

INSTANTIATE_TEST_SUITE_P(Waves, EveryWaveform,
                         testing::Values(WaveCase{Waveform::Sine, 440.0f},
                                         WaveCase{Waveform::Square, 220.0f},
                                         WaveCase{Waveform::Saw, 110.0f},
                                         WaveCase{Waveform::Triangle, 1000.0f}));

TEST(Oscillator, SweepRisesEvenlyInPitch) {
    // 200 Hz to 800 Hz in 2 s: two octaves, so 400 Hz at the middle.
    const Samples s = Tone(Waveform::Sine, 2.0, 200.0f, 800.0f);
    const auto window = [&](double at) {
        const auto first = static_cast<size_t>(SampleCount(at - 0.025));
        return test::ZeroCrossingFrequency(
            std::span(s).subspan(first, static_cast<size_t>(SampleCount(0.05))), kSampleRate);
    };
    EXPECT_NEAR(window(0.05), 200.0 * std::pow(4.0, 0.025), 4.0);
    EXPECT_NEAR(window(1.0), 400.0, 4.0);
    EXPECT_NEAR(window(1.95), 800.0 * std::pow(4.0, -0.025), 8.0);
}

TEST(Oscillator, PulseWidthSetsTheShareOfThePeriodHigh) {
    Oscillator square(Waveform::Square);
    square.pulseWidth = 0.25f;
    int high = 0;
    const int count = SampleCount(1.0);
    for (int i = 0; i < count; ++i)
        high += square.Next(100.0f) > 0.0f ? 1 : 0;
    EXPECT_NEAR(static_cast<double>(high) / count, 0.25, 0.01);
}

}  // namespace
}  // namespace engine::synth
