#include "game/content/bikes/RiderSounds.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/synth/BiquadFilter.h"
#include "engine/audio/synth/Envelope.h"
#include "engine/audio/synth/Loop.h"
#include "engine/audio/synth/Mixing.h"
#include "engine/audio/synth/Noise.h"
#include "engine/audio/synth/Oscillator.h"
#include "game/ride/sounds/SoundLevels.h"

namespace game::content::sounds {
namespace {

namespace synth = engine::synth;

std::shared_ptr<engine::AudioClip> Clip(const char* name, synth::Samples samples) {
    return engine::AudioClip::Create(name, std::move(samples), synth::kSampleRate);
}

}  // namespace

std::shared_ptr<engine::AudioClip> Horn() {
    static const auto clip = [] {
        // A car-style horn: two square tones a major third apart, softened.
        constexpr double kSeconds = 1.0;
        synth::Samples mix;
        for (float hz : {415.0f, 523.0f}) {
            synth::Samples tone =
                synth::Tone(synth::Waveform::Square, kSeconds, synth::LoopFrequency(hz, kSeconds),
                            synth::LoopFrequency(hz, kSeconds));
            synth::MixInto(mix, tone, 0, 0.5f);
        }
        synth::BiquadFilter(synth::FilterType::LowPass, 2200.0f).Process(mix);
        synth::Normalize(mix, game::sounds::level::Horn);
        return Clip("Horn", std::move(mix));
    }();
    return clip;
}

std::shared_ptr<engine::AudioClip> QuickWindBlow() {
    static const auto clip = [] {
        constexpr double kSeconds = 0.7;
        synth::Samples noise = synth::Noise(synth::NoiseColor::Pink, kSeconds, 7);
        // The band sweeps down as the car falls behind.
        synth::BiquadFilter band(synth::FilterType::BandPass, 2400.0f, 1.2f);
        const int count = static_cast<int>(noise.size());
        for (int i = 0; i < count; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(count);
            band.Set(2400.0f - 1800.0f * t, 1.2f);
            noise[static_cast<size_t>(i)] = band.Process(noise[static_cast<size_t>(i)]);
        }
        synth::Envelope{0.12f, 0.2f, 0.5f, 0.3f}.Apply(noise, kSeconds - 0.3);
        synth::Normalize(noise, game::sounds::level::CloseOvertakeWhoosh);
        return Clip("QuickWindBlow", std::move(noise));
    }();
    return clip;
}

std::shared_ptr<engine::AudioClip> BrakesDrift() {
    static const auto clip = [] {
        constexpr double kSeconds = 1.2;
        synth::Samples squeal = synth::Noise(synth::NoiseColor::White, kSeconds + 0.2, 11);
        synth::BiquadFilter(synth::FilterType::BandPass, 1900.0f, 9.0f).Process(squeal);
        synth::Normalize(squeal, game::sounds::level::DriftSqueal);
        synth::MakeSeamlessLoop(squeal, 0.2);
        return Clip("BrakesDrift", std::move(squeal));
    }();
    return clip;
}

}  // namespace game::content::sounds
