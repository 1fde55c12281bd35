#include "game/content/scenery/ScenerySounds.h"

#include <array>
#include <cmath>
#include <functional>
#include <numbers>

#include "engine/audio/AudioClip.h"
#include "engine/audio/synth/BiquadFilter.h"
#include "engine/audio/synth/Envelope.h"
#include "engine/audio/synth/Mixing.h"
#include "engine/audio/synth/Noise.h"
#include "engine/audio/synth/Oscillator.h"

namespace game::content::sounds {
namespace {

namespace synth = engine::synth;

std::shared_ptr<engine::AudioClip> Clip(const char* name, synth::Samples samples) {
    return engine::AudioClip::Create(name, std::move(samples), synth::kSampleRate);
}

/// The three lowest resonances of the mouth for a vowel, Hz.
struct Vowel {
    float f1, f2, f3;
};
constexpr Vowel kAh{780.0f, 1230.0f, 2550.0f};
constexpr Vowel kOh{520.0f, 880.0f, 2450.0f};
constexpr Vowel kEe{300.0f, 2250.0f, 3000.0f};
constexpr Vowel kUh{620.0f, 1180.0f, 2400.0f};

Vowel Blend(const Vowel& a, const Vowel& b, float t) {
    return {a.f1 + (b.f1 - a.f1) * t, a.f2 + (b.f2 - a.f2) * t, a.f3 + (b.f3 - a.f3) * t};
}

/// A voice: a buzz at the pitch pitchAt(t) (Hz) with some breath, through the formants of
/// vowelAt(t), shaped by envelope over seconds. t runs 0..1 over the sound.
synth::Samples Voice(double seconds, const std::function<float(float)>& pitchAt,
                     const std::function<Vowel(float)>& vowelAt, const synth::Envelope& envelope,
                     std::uint32_t seed) {
    const int count = synth::SampleCount(seconds);
    synth::Samples out(static_cast<size_t>(count), 0.0f);
    synth::Oscillator buzz(synth::Waveform::Saw);
    synth::NoiseGenerator breath(synth::NoiseColor::White, seed);
    const Vowel first = vowelAt(0.0f);
    std::array<synth::BiquadFilter, 3> formants{
        synth::BiquadFilter(synth::FilterType::BandPass, first.f1, 6.0f),
        synth::BiquadFilter(synth::FilterType::BandPass, first.f2, 8.0f),
        synth::BiquadFilter(synth::FilterType::BandPass, first.f3, 9.0f)};
    constexpr std::array<float, 3> kGains{1.0f, 0.55f, 0.25f};
    constexpr int kBlock = 64;  ///< samples between formant moves
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count);
        if (i % kBlock == 0) {
            const Vowel v = vowelAt(t);
            formants[0].Set(v.f1, 6.0f);
            formants[1].Set(v.f2, 8.0f);
            formants[2].Set(v.f3, 9.0f);
        }
        // A little wobble in the pitch keeps it from sounding like a machine.
        const float wobble = 1.0f + 0.015f * std::sin(2.0f * std::numbers::pi_v<float> * 6.0f * t *
                                                      static_cast<float>(seconds));
        const float source = buzz.Next(pitchAt(t) * wobble) + 0.25f * breath.Next();
        float sample = 0.0f;
        for (size_t f = 0; f < formants.size(); ++f)
            sample += kGains[f] * formants[f].Process(source);
        out[static_cast<size_t>(i)] = sample;
    }
    envelope.Apply(out, seconds - envelope.release);
    synth::Normalize(out, 0.75f);
    return out;
}

}  // namespace

std::shared_ptr<engine::AudioClip> FrightShout() {
    static const auto clip = [] {
        return Clip("FrightShout", Voice(
                                       0.45, [](float t) { return 260.0f - 110.0f * t; },
                                       [](float t) { return Blend(kAh, kUh, t); },
                                       {0.015f, 0.08f, 0.8f, 0.15f}, 21));
    }();
    return clip;
}

std::shared_ptr<engine::AudioClip> FrightYelp() {
    static const auto clip = [] {
        return Clip("FrightYelp",
                    Voice(
                        0.5,
                        [](float t) {
                            // Up in fright, then the voice breaks downwards.
                            return t < 0.4f ? 330.0f + 250.0f * t / 0.4f
                                            : 580.0f - 260.0f * (t - 0.4f) / 0.6f;
                        },
                        [](float t) { return Blend(kOh, kAh, std::min(1.0f, t * 2.0f)); },
                        {0.01f, 0.1f, 0.75f, 0.18f}, 23));
    }();
    return clip;
}

std::shared_ptr<engine::AudioClip> WarCry() {
    static const auto clip = [] {
        return Clip(
            "WarCry",
            Voice(
                1.1,
                [](float t) {
                    // A trill riding on a held note that climbs at the end.
                    const float trill =
                        1.0f + 0.06f * std::sin(2.0f * std::numbers::pi_v<float> * 9.0f * t * 1.1f);
                    return (200.0f + 70.0f * t * t) * trill;
                },
                [](float t) {
                    const float sway =
                        0.5f + 0.5f * std::sin(2.0f * std::numbers::pi_v<float> * 4.5f * t * 1.1f);
                    return Blend(kEe, kAh, t < 0.25f ? t / 0.25f * sway : sway);
                },
                {0.04f, 0.15f, 0.85f, 0.3f}, 29));
    }();
    return clip;
}

std::shared_ptr<engine::AudioClip> WarShout() {
    static const auto clip = [] {
        return Clip(
            "WarShout",
            Voice(
                0.6,
                [](float t) { return 150.0f + 60.0f * std::sin(std::numbers::pi_v<float> * t); },
                [](float t) { return Blend(kUh, kAh, t); }, {0.02f, 0.1f, 0.8f, 0.2f}, 31));
    }();
    return clip;
}

std::shared_ptr<engine::AudioClip> WaterSplash() {
    static const auto clip = [] {
        constexpr double kSeconds = 1.6;
        // The slap: a short low thump.
        synth::Samples slap = synth::Tone(synth::Waveform::Sine, 0.25, 120.0f, 45.0f);
        synth::Envelope{0.002f, 0.12f, 0.0f, 0.1f}.Apply(slap, 0.05);
        // The spray: bright noise falling off, its band sinking as the drops come down.
        synth::Samples spray = synth::Noise(synth::NoiseColor::White, kSeconds, 41);
        synth::BiquadFilter band(synth::FilterType::BandPass, 3000.0f, 0.8f);
        for (size_t i = 0; i < spray.size(); ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(spray.size());
            if (i % 64 == 0) band.Set(3200.0f - 2200.0f * t, 0.8f);
            spray[i] = band.Process(spray[i]);
        }
        synth::Envelope{0.01f, 0.5f, 0.15f, 0.8f}.Apply(spray, kSeconds - 0.8);
        // The gurgle: low bubbles rising in pitch.
        synth::Samples gurgle(static_cast<size_t>(synth::SampleCount(kSeconds)), 0.0f);
        for (int bubble = 0; bubble < 9; ++bubble) {
            const double start = 0.25 + 0.12 * bubble;
            const float hz = 260.0f + 70.0f * static_cast<float>(bubble % 4);
            synth::Samples pop = synth::Tone(synth::Waveform::Sine, 0.08, hz, hz * 1.8f);
            synth::Envelope{0.005f, 0.06f, 0.0f, 0.02f}.Apply(pop, 0.01);
            synth::MixInto(gurgle, pop, static_cast<size_t>(synth::SampleCount(start)), 0.35f);
        }
        synth::Samples mix;
        synth::MixInto(mix, spray, 0, 0.8f);
        synth::MixInto(mix, slap, 0, 1.0f);
        synth::MixInto(mix, gurgle, 0, 1.0f);
        synth::Normalize(mix, 0.85f);
        return Clip("WaterSplash", std::move(mix));
    }();
    return clip;
}

std::shared_ptr<engine::AudioClip> DoorSlide() {
    static const auto clip = [] {
        constexpr double kRoll = 1.4;
        // The rollers' rumble on the track, with a squeak riding on it.
        synth::Samples rumble = synth::Noise(synth::NoiseColor::Brown, kRoll, 43);
        synth::BiquadFilter(synth::FilterType::LowPass, 420.0f, 1.2f).Process(rumble);
        synth::Envelope{0.15f, 0.2f, 0.8f, 0.25f}.Apply(rumble, kRoll - 0.25);
        synth::Samples squeak = synth::Tone(synth::Waveform::Triangle, kRoll, 1650.0f, 1400.0f);
        for (size_t i = 0; i < squeak.size(); ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(synth::kSampleRate);
            squeak[i] *= 0.5f + 0.5f * std::sin(2.0f * std::numbers::pi_v<float> * 3.0f * t);
        }
        synth::Envelope{0.3f, 0.3f, 0.5f, 0.4f}.Apply(squeak, kRoll - 0.4);
        // The clunk as it reaches its stop.
        synth::Samples clunk = synth::Tone(synth::Waveform::Square, 0.3, 95.0f, 60.0f);
        synth::BiquadFilter(synth::FilterType::LowPass, 600.0f).Process(clunk);
        synth::Envelope{0.002f, 0.15f, 0.0f, 0.1f}.Apply(clunk, 0.05);
        synth::Samples mix;
        synth::MixInto(mix, rumble, 0, 1.0f);
        synth::MixInto(mix, squeak, 0, 0.08f);
        synth::MixInto(mix, clunk, static_cast<size_t>(synth::SampleCount(kRoll - 0.1)), 0.9f);
        synth::Normalize(mix, 0.8f);
        return Clip("DoorSlide", std::move(mix));
    }();
    return clip;
}

}  // namespace game::content::sounds
