#include "game/ride/sounds/WheelieSounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>

#include "engine/audio/AudioClip.h"
#include "engine/audio/synth/BiquadFilter.h"
#include "engine/audio/synth/Envelope.h"
#include "engine/audio/synth/Loop.h"
#include "engine/audio/synth/Mixing.h"
#include "engine/audio/synth/Noise.h"
#include "engine/audio/synth/Oscillator.h"
#include "game/ride/sounds/SoundLevels.h"

namespace game::sounds {
namespace {

namespace synth = engine::synth;
using synth::FilterType;
using synth::NoiseColor;
using synth::Waveform;

/// The exhaust's firing rate, Hz, at a time into the sound.
using FiringRate = std::function<float(double seconds)>;

std::shared_ptr<engine::AudioClip> Clip(const char* name, synth::Samples samples) {
    return engine::AudioClip::Create(name, std::move(samples), synth::kSampleRate);
}

/// An engine note: a saw at the firing rate shaped by the pipe's resonance, a sub-octave
/// thump of every second stroke, and intake rasp that pulses with the firing.
synth::Samples Engine(double seconds, const FiringRate& firingHz, std::uint32_t seed) {
    const int count = synth::SampleCount(seconds);
    synth::Samples out(static_cast<size_t>(count));
    synth::Oscillator pulse(Waveform::Saw);
    synth::Oscillator thump(Waveform::Square);
    thump.pulseWidth = 0.3f;
    synth::Oscillator firing(Waveform::Sine);
    synth::NoiseGenerator rasp(NoiseColor::White, seed);
    synth::BiquadFilter pipe(FilterType::LowPass, 1300.0f, 1.6f);
    synth::BiquadFilter intake(FilterType::BandPass, 950.0f, 1.1f);
    for (int i = 0; i < count; ++i) {
        const float hz = firingHz(static_cast<double>(i) / synth::kSampleRate);
        const float strokes = 0.5f + 0.5f * firing.Next(hz);
        const float body = pipe.Process(pulse.Next(hz) + 0.45f * thump.Next(hz * 0.5f));
        out[static_cast<size_t>(i)] = body + 0.3f * intake.Process(rasp.Next()) * strokes;
    }
    return out;
}

/// A rate gliding from one value to another over a time, evenly in pitch, then held.
FiringRate Glide(float fromHz, float toHz, double overSeconds) {
    return [=](double t) {
        const double along = std::min(t / overSeconds, 1.0);
        return static_cast<float>(fromHz * std::pow(static_cast<double>(toHz) / fromHz, along));
    };
}

synth::Samples Shaped(synth::Samples samples, const synth::Envelope& shape, double gate) {
    shape.Apply(samples, gate);
    return samples;
}

}  // namespace

std::shared_ptr<engine::AudioClip> RearUp() {
    static const auto clip = [] {
        constexpr double kSeconds = 1.2;
        // The revs flare fast, then climb on slowly as the bike settles on its back wheel.
        const FiringRate flare = [](double t) {
            return t < 0.3 ? Glide(58.0f, 104.0f, 0.3)(t) : Glide(104.0f, 112.0f, 0.9)(t - 0.3);
        };
        synth::Samples mix =
            Shaped(Engine(kSeconds, flare, 61), {0.015f, 0.25f, 0.75f, 0.45f}, kSeconds - 0.45);
        // The intake gasps as the throttle snaps open.
        synth::Samples gasp = synth::Noise(NoiseColor::Pink, 0.5, 67);
        synth::BiquadFilter(FilterType::BandPass, 650.0f, 0.9f).Process(gasp);
        synth::MixInto(mix, Shaped(std::move(gasp), {0.03f, 0.35f, 0.0f, 0.0f}, 0.4), 0, 0.6f);
        synth::Normalize(mix, level::WheelieLift);
        return Clip("RearUp", std::move(mix));
    }();
    return clip;
}

std::shared_ptr<engine::AudioClip> RearDown() {
    static const auto clip = [] {
        constexpr double kSeconds = 0.7;
        synth::Samples mix = Shaped(synth::Tone(Waveform::Sine, 0.4, 105.0f, 42.0f),
                                    {0.002f, 0.35f, 0.0f, 0.0f}, 0.35);
        // The fork bottoming out: a short knock of metal.
        synth::Samples clunk = synth::Noise(NoiseColor::White, 0.09, 71);
        synth::BiquadFilter(FilterType::BandPass, 340.0f, 2.0f).Process(clunk);
        synth::MixInto(mix, Shaped(std::move(clunk), {0.001f, 0.08f, 0.0f, 0.0f}, 0.08), 0, 0.7f);
        // The front tyre spinning up against the road.
        synth::Samples chirp = synth::Noise(NoiseColor::White, 0.08, 73);
        synth::BiquadFilter(FilterType::BandPass, 2600.0f, 4.0f).Process(chirp);
        synth::MixInto(mix, Shaped(std::move(chirp), {0.004f, 0.07f, 0.0f, 0.0f}, 0.07),
                       static_cast<size_t>(synth::SampleCount(0.01)), 0.35f);
        // And the revs falling back to the road's.
        synth::MixInto(mix,
                       Shaped(Engine(kSeconds, Glide(110.0f, 64.0f, 0.5), 79),
                              {0.01f, 0.2f, 0.5f, 0.3f}, kSeconds - 0.3),
                       0, 0.5f);
        synth::Normalize(mix, level::WheelieDrop);
        return Clip("RearDown", std::move(mix));
    }();
    return clip;
}

std::shared_ptr<engine::AudioClip> RearUpLoop() {
    static const auto clip = [] {
        constexpr double kSeconds = 1.0;
        constexpr double kOverlap = 0.12;
        constexpr double kLength = kSeconds + kOverlap;
        // The rider feathering the throttle to hold the balance point: the revs waver twice
        // a second.
        const float held = synth::LoopFrequency(108.0f, kSeconds);
        const FiringRate wavering = [held](double t) {
            return held *
                   (1.0f + 0.025f * static_cast<float>(std::sin(2.0 * std::numbers::pi * 2.0 * t)));
        };
        synth::Samples mix = Engine(kLength, wavering, 83);
        synth::MakeSeamlessLoop(mix, kOverlap);
        synth::Normalize(mix, level::WheelieHold);
        return Clip("RearUpLoop", std::move(mix));
    }();
    return clip;
}

}  // namespace game::sounds
