#include "game/content/modes/PoliceSounds.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/synth/BiquadFilter.h"
#include "engine/audio/synth/Envelope.h"
#include "engine/audio/synth/Loop.h"
#include "engine/audio/synth/Mixing.h"
#include "engine/audio/synth/Noise.h"
#include "engine/audio/synth/Oscillator.h"

namespace game::content::sounds {
namespace {

namespace synth = engine::synth;

std::shared_ptr<engine::AudioClip> Clip(const std::string& name, synth::Samples samples) {
    return engine::AudioClip::Create(name, std::move(samples), synth::kSampleRate);
}

/// A horn speaker: square and a little saw at a pitch that follows hzAt(seconds), kept to
/// the speaker's band and driven a little into clipping.
template <class PitchAt>
synth::Samples Siren(double seconds, PitchAt hzAt) {
    synth::Oscillator square(synth::Waveform::Square);
    synth::Oscillator saw(synth::Waveform::Saw);
    synth::Samples samples(static_cast<size_t>(synth::SampleCount(seconds)));
    for (size_t i = 0; i < samples.size(); ++i) {
        const float hz = hzAt(static_cast<double>(i) / synth::kSampleRate);
        samples[i] = std::tanh(1.6f * (0.7f * square.Next(hz) + 0.3f * saw.Next(hz)));
    }
    synth::BiquadFilter(synth::FilterType::HighPass, 350.0f).Process(samples);
    synth::BiquadFilter(synth::FilterType::LowPass, 3800.0f).Process(samples);
    return samples;
}

/// The wail's pitch: from 520 Hz up to 1380 Hz and back over one period.
constexpr double kWailPeriod = 4.0;
float WailHz(double t) {
    const double phase = std::fmod(t, kWailPeriod) / kWailPeriod;
    return static_cast<float>(950.0 - 430.0 * std::cos(2.0 * std::numbers::pi * phase));
}

/// A small generator of its own, so that the chatter comes out the same on every run and
/// leaves the game's random numbers alone.
class Dice {
  public:
    explicit Dice(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    float Range(float low, float high) {
        state_ = state_ * 1664525u + 1013904223u;
        return low + (high - low) * static_cast<float>(state_ >> 8) / 16777216.0f;
    }

  private:
    std::uint32_t state_;
};

struct Vowel {
    float first, second;  ///< formant centres, Hz
};
constexpr std::array<Vowel, 5> kVowels{{
    {780.0f, 1250.0f},
    {520.0f, 1850.0f},
    {320.0f, 2250.0f},
    {540.0f, 920.0f},
    {360.0f, 820.0f},
}};

/// One syllable: a buzzing voice through two vowel formants, with a hiss of a consonant
/// before it now and then.
synth::Samples Syllable(Dice& dice, float pitch) {
    const double seconds = dice.Range(0.07f, 0.19f);
    const Vowel vowel = kVowels[static_cast<size_t>(dice.Range(0.0f, 4.99f))];
    synth::Samples voice =
        synth::Tone(synth::Waveform::Saw, seconds, pitch, pitch * dice.Range(0.85f, 1.12f));
    synth::Samples formed(voice.size(), 0.0f);
    synth::BiquadFilter first(synth::FilterType::BandPass, vowel.first, 5.0f);
    synth::BiquadFilter second(synth::FilterType::BandPass, vowel.second, 6.0f);
    for (size_t i = 0; i < voice.size(); ++i)
        formed[i] = first.Process(voice[i]) + 0.6f * second.Process(voice[i]);
    synth::Envelope{0.015f, 0.04f, 0.8f, 0.04f}.Apply(formed, seconds - 0.04);
    if (dice.Range(0.0f, 1.0f) < 0.4f) {
        synth::Samples hiss = synth::Noise(synth::NoiseColor::White, 0.04,
                                           static_cast<std::uint32_t>(dice.Range(1.0f, 9999.0f)));
        synth::BiquadFilter(synth::FilterType::BandPass, 4200.0f, 1.5f).Process(hiss);
        synth::Envelope{0.005f, 0.02f, 0.3f, 0.01f}.Apply(hiss, 0.03);
        synth::Samples joined;
        synth::MixInto(joined, hiss, 0, 0.5f);
        synth::MixInto(joined, formed, hiss.size());
        return joined;
    }
    return formed;
}

/// The squelch of a radio opening or closing: a burst of band-limited noise.
synth::Samples Squelch(double seconds, std::uint32_t seed) {
    synth::Samples noise = synth::Noise(synth::NoiseColor::White, seconds, seed);
    synth::BiquadFilter(synth::FilterType::BandPass, 2600.0f, 0.9f).Process(noise);
    synth::Envelope{0.003f, 0.02f, 0.6f, 0.03f}.Apply(noise, seconds - 0.03);
    return noise;
}

synth::Samples Chatter(std::uint32_t seed, double seconds) {
    Dice dice(seed);
    const float pitch = dice.Range(105.0f, 150.0f);
    synth::Samples mix = Squelch(0.07, seed + 100);
    size_t at = mix.size();
    const size_t end = static_cast<size_t>(synth::SampleCount(seconds));
    while (at < end) {
        const int syllables = static_cast<int>(dice.Range(1.0f, 4.99f));
        for (int s = 0; s < syllables && at < end; ++s) {
            synth::Samples syllable = Syllable(dice, pitch * dice.Range(0.9f, 1.15f));
            synth::MixInto(mix, syllable, at, dice.Range(0.6f, 1.0f));
            at += syllable.size();
        }
        at += static_cast<size_t>(synth::SampleCount(dice.Range(0.05f, 0.16f)));
    }
    synth::MixInto(mix, Squelch(0.14, seed + 200), at);
    // The radio: a narrow band, a hard speaker and a hiss under it all.
    synth::MixInto(mix,
                   synth::Noise(synth::NoiseColor::White,
                                static_cast<double>(mix.size()) / synth::kSampleRate, seed + 300),
                   0, 0.04f);
    synth::BiquadFilter(synth::FilterType::HighPass, 420.0f).Process(mix);
    synth::BiquadFilter(synth::FilterType::LowPass, 2700.0f).Process(mix);
    synth::Normalize(mix, 1.0f);
    for (float& sample : mix) sample = std::tanh(2.5f * sample);
    synth::Normalize(mix, 0.6f);
    return mix;
}

}  // namespace

std::shared_ptr<engine::AudioClip> SireneStart() {
    static const auto clip = [] {
        // Two quick whoops, then a rise that the wail takes over from.
        constexpr double kWhoop = 0.38;
        constexpr double kSeconds = 2.2;
        synth::Samples samples = Siren(kSeconds, [](double t) {
            if (t < 2.0 * kWhoop) {
                const double within = std::fmod(t, kWhoop) / kWhoop;
                return static_cast<float>(480.0 + 1000.0 * within * within);
            }
            const double rise = (t - 2.0 * kWhoop) / (kSeconds - 2.0 * kWhoop);
            return static_cast<float>(520.0 + 760.0 * std::sin(rise * std::numbers::pi * 0.5));
        });
        synth::Envelope{0.01f, 0.1f, 1.0f, 0.35f}.Apply(samples, kSeconds - 0.35);
        synth::Normalize(samples, 0.75f);
        return Clip("SireneStart", std::move(samples));
    }();
    return clip;
}

std::shared_ptr<engine::AudioClip> SireneLoop() {
    static const auto clip = [] {
        constexpr double kOverlap = 0.25;
        synth::Samples samples = Siren(kWailPeriod + kOverlap, WailHz);
        synth::Normalize(samples, 0.75f);
        synth::MakeSeamlessLoop(samples, kOverlap);
        return Clip("SireneLoop", std::move(samples));
    }();
    return clip;
}

std::shared_ptr<engine::AudioClip> PoliceVoice(int which) {
    static const std::array<std::shared_ptr<engine::AudioClip>, 3> clips = [] {
        return std::array<std::shared_ptr<engine::AudioClip>, 3>{
            Clip("PoliceVoice_1", Chatter(11, 1.3)),
            Clip("PoliceVoice_2", Chatter(23, 1.7)),
            Clip("PoliceVoice_3", Chatter(37, 1.1)),
        };
    }();
    return clips.at(static_cast<size_t>(which - 1));
}

}  // namespace game::content::sounds
