#include <functional>

#include <gtest/gtest.h>

#include "engine/audio/synth/BiquadFilter.h"
#include "engine/audio/synth/OnePoleFilter.h"
#include "engine/audio/synth/Oscillator.h"
#include "tests/engine/audio/SignalProbe.h"

namespace engine::synth {
namespace {

enum class Design { OnePole, Biquad };

struct GainCase {
    Design design;
    FilterType type;
    float toneHz;
    double minGain;
    double maxGain;
};

/// How much of a sine at hz gets through a filter with its cutoff at 1 kHz.
double GainAt(Design design, FilterType type, float hz) {
    Samples s = Tone(Waveform::Sine, 0.5, hz, hz);
    const double before = test::Rms(std::span(s).subspan(s.size() / 2));
    if (design == Design::OnePole)
        OnePoleFilter(type, 1000.0f).Process(s);
    else
        BiquadFilter(type, 1000.0f).Process(s);
    // The second half: the filter has settled.
    return test::Rms(std::span(s).subspan(s.size() / 2)) / before;
}

class FilterGain : public testing::TestWithParam<GainCase> {};

TEST_P(FilterGain, PassesItsBandAndCutsTheRest) {
    const GainCase c = GetParam();
    const double gain = GainAt(c.design, c.type, c.toneHz);
    EXPECT_GE(gain, c.minGain) << c.toneHz << " Hz";
    EXPECT_LE(gain, c.maxGain) << c.toneHz << " Hz";
}

constexpr double kHalfPower = 0.7071;
INSTANTIATE_TEST_SUITE_P(
    Filters, FilterGain,
    testing::Values(GainCase{Design::OnePole, FilterType::LowPass, 50.0f, 0.99, 1.01},
                    GainCase{Design::OnePole, FilterType::LowPass, 1000.0f, kHalfPower - 0.05,
                             kHalfPower + 0.05},
                    GainCase{Design::OnePole, FilterType::LowPass, 10000.0f, 0.0, 0.15},
                    GainCase{Design::OnePole, FilterType::HighPass, 50.0f, 0.0, 0.07},
                    // A sampled one-pole high pass falls short of full gain towards the top.
                    GainCase{Design::OnePole, FilterType::HighPass, 10000.0f, 0.9, 1.0},
                    GainCase{Design::OnePole, FilterType::BandPass, 50.0f, 0.0, 0.07},
                    GainCase{Design::OnePole, FilterType::BandPass, 10000.0f, 0.0, 0.15},
                    GainCase{Design::Biquad, FilterType::LowPass, 50.0f, 0.99, 1.01},
                    GainCase{Design::Biquad, FilterType::LowPass, 1000.0f, kHalfPower - 0.02,
                             kHalfPower + 0.02},
                    // 12 dB an octave: a quarter at one octave above, a sixteenth at two.
                    GainCase{Design::Biquad, FilterType::LowPass, 4000.0f, 0.0, 0.08},
                    GainCase{Design::Biquad, FilterType::HighPass, 250.0f, 0.0, 0.08},
                    GainCase{Design::Biquad, FilterType::HighPass, 10000.0f, 0.98, 1.02},
                    GainCase{Design::Biquad, FilterType::BandPass, 1000.0f, 0.97, 1.03},
                    GainCase{Design::Biquad, FilterType::BandPass, 100.0f, 0.0, 0.15},
                    GainCase{Design::Biquad, FilterType::BandPass, 10000.0f, 0.0, 0.15}));

TEST(BiquadFilter, HighQRingsAtTheCutoff) {
    Samples flat = Tone(Waveform::Sine, 0.5, 1000.0f, 1000.0f);
    Samples resonant = flat;
    BiquadFilter(FilterType::LowPass, 1000.0f, 0.7071f).Process(flat);
    BiquadFilter(FilterType::LowPass, 1000.0f, 5.0f).Process(resonant);
    EXPECT_GT(test::Rms(resonant), 4.0 * test::Rms(flat));
}

}  // namespace
}  // namespace engine::synth
