#include "game/ride/sounds/CrashSounds.h"

#include <cstdint>
#include <random>

#include "engine/audio/AudioClip.h"
#include "engine/audio/synth/BiquadFilter.h"
#include "engine/audio/synth/Envelope.h"
#include "engine/audio/synth/Loop.h"
#include "engine/audio/synth/Mixing.h"
#include "engine/audio/synth/Noise.h"
#include "engine/audio/synth/OnePoleFilter.h"
#include "engine/audio/synth/Oscillator.h"
#include "game/ride/sounds/SoundLevels.h"

namespace game::sounds {
namespace {

namespace synth = engine::synth;
using synth::FilterType;
using synth::NoiseColor;

std::shared_ptr<engine::AudioClip> Clip(const char* name, synth::Samples samples) {
    return engine::AudioClip::Create(name, std::move(samples), synth::kSampleRate);
}

/// A hit: full at once, gone after decay seconds.
synth::Envelope Hit(float attack, float decay) {
    return {attack, decay, 0.0f, 0.0f};
}

/// A sine gliding from startHz to endHz, shaped by shape: a thud low down, a ping up high.
synth::Samples GlidingHit(double seconds, float startHz, float endHz,
                          const synth::Envelope& shape) {
    synth::Samples thud = synth::Tone(synth::Waveform::Sine, seconds, startHz, endHz);
    shape.Apply(thud, seconds);
    return thud;
}

/// Noise through a filter, shaped as a hit.
synth::Samples FilteredNoise(NoiseColor color, double seconds, std::uint32_t seed, FilterType type,
                             float cutoffHz, float q, const synth::Envelope& shape) {
    synth::Samples noise = synth::Noise(color, seconds, seed);
    synth::BiquadFilter(type, cutoffHz, q).Process(noise);
    shape.Apply(noise, seconds);
    return noise;
}

/// Crumpling metal: mid-band noise whose band slides down as the metal gives, chopped into
/// grains of uneven loudness, the crackle of sheet folding.
synth::Samples Crunch(double seconds) {
    synth::Samples crunch = synth::Noise(NoiseColor::White, seconds, 23);
    synth::BiquadFilter band(FilterType::BandPass, 1800.0f, 1.4f);
    synth::NoiseGenerator grainLevels(NoiseColor::White, 29);
    const int grainLength = synth::SampleCount(0.011);
    float level = 1.0f;
    const auto count = static_cast<int>(crunch.size());
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count);
        band.Set(1800.0f - 1200.0f * t, 1.4f);
        if (i % grainLength == 0) level = 0.6f + 0.4f * grainLevels.Next();
        auto& sample = crunch[static_cast<size_t>(i)];
        sample = band.Process(sample) * level;
    }
    Hit(0.004f, static_cast<float>(seconds)).Apply(crunch, seconds);
    return crunch;
}

/// Shards landing after the impact: short high pings, sparser and softer as they settle.
void AddGlassTinkles(synth::Samples& mix, double from, double until, int count) {
    std::minstd_rand random(31);
    std::uniform_real_distribution<float> pitch(2600.0f, 7200.0f);
    std::uniform_real_distribution<float> jitter(-0.3f, 0.3f);
    constexpr double kPingSeconds = 0.16;
    for (int i = 0; i < count; ++i) {
        const float share = (static_cast<float>(i) + 0.5f + jitter(random)) / count;
        // Squared: the shards come thick at first and thin out.
        const double start = from + (until - from) * share * share;
        const float hz = pitch(random);
        synth::Samples ping = GlidingHit(kPingSeconds, hz, hz * 0.97f, Hit(0.001f, 0.13f));
        synth::MixInto(mix, ping, static_cast<size_t>(synth::SampleCount(start)),
                       0.3f * (1.0f - 0.6f * share));
    }
}

}  // namespace

std::shared_ptr<engine::AudioClip> Crash() {
    static const auto clip = [] {
        synth::Samples mix = GlidingHit(0.55, 95.0f, 32.0f, Hit(0.003f, 0.5f));
        synth::MixInto(mix,
                       FilteredNoise(NoiseColor::Brown, 0.6, 17, FilterType::LowPass, 200.0f,
                                     0.7071f, Hit(0.002f, 0.55f)),
                       0, 0.9f);
        synth::MixInto(mix, Crunch(0.75), 0, 0.7f);
        // The screen and lamp shatter a moment after the first blow.
        synth::MixInto(mix,
                       FilteredNoise(NoiseColor::White, 0.35, 19, FilterType::HighPass, 4200.0f,
                                     0.7071f, Hit(0.001f, 0.33f)),
                       static_cast<size_t>(synth::SampleCount(0.03)), 0.45f);
        AddGlassTinkles(mix, 0.06, 1.5, 16);
        synth::Normalize(mix, level::Crash);
        return Clip("Crash", std::move(mix));
    }();
    return clip;
}

std::shared_ptr<engine::AudioClip> Bump() {
    static const auto clip = [] {
        synth::Samples mix = GlidingHit(0.3, 115.0f, 45.0f, Hit(0.002f, 0.28f));
        synth::MixInto(mix,
                       FilteredNoise(NoiseColor::Brown, 0.2, 41, FilterType::LowPass, 260.0f,
                                     0.7071f, Hit(0.001f, 0.18f)),
                       0, 0.5f);
        // A little knock of the panels on top of the thud.
        synth::MixInto(mix,
                       FilteredNoise(NoiseColor::White, 0.05, 43, FilterType::BandPass, 420.0f,
                                     1.2f, Hit(0.001f, 0.05f)),
                       0, 0.25f);
        synth::Normalize(mix, level::Bump);
        return Clip("Bump", std::move(mix));
    }();
    return clip;
}

std::shared_ptr<engine::AudioClip> WallScrapeLoop() {
    static const auto clip = [] {
        constexpr double kSeconds = 1.0;
        constexpr double kOverlap = 0.15;
        constexpr double kLength = kSeconds + kOverlap;
        synth::Samples grind = synth::Noise(NoiseColor::White, kLength, 53);
        synth::Samples squeal = grind;
        synth::Samples rumble = grind;
        synth::BiquadFilter(FilterType::BandPass, 2600.0f, 2.5f).Process(grind);
        synth::BiquadFilter(FilterType::BandPass, 5300.0f, 6.0f).Process(squeal);
        synth::BiquadFilter(FilterType::BandPass, 700.0f, 1.0f).Process(rumble);
        synth::Samples mix;
        synth::MixInto(mix, grind, 0, 1.0f);
        synth::MixInto(mix, squeal, 0, 0.6f);
        synth::MixInto(mix, rumble, 0, 0.5f);
        // The barrier's posts and joints make the grinding flutter.
        synth::Samples flutter = synth::Noise(NoiseColor::White, kLength, 59);
        synth::OnePoleFilter(FilterType::LowPass, 28.0f).Process(flutter);
        synth::Normalize(flutter, 1.0f);
        for (size_t i = 0; i < mix.size(); ++i) mix[i] *= 0.65f + 0.35f * flutter[i];
        synth::MakeSeamlessLoop(mix, kOverlap);
        synth::Normalize(mix, level::WallScrape);
        return Clip("WallScrape", std::move(mix));
    }();
    return clip;
}

}  // namespace game::sounds
