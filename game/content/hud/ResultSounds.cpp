#include "game/content/hud/ResultSounds.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/synth/Envelope.h"
#include "engine/audio/synth/Mixing.h"
#include "engine/audio/synth/Oscillator.h"

namespace game::content::sounds {
namespace {

namespace synth = engine::synth;

/// A struck note: sine partials of hz, dying away over seconds.
synth::Samples Struck(float hz, double seconds, std::initializer_list<float> partials) {
    synth::Samples note;
    float harmonic = 1.0f;
    for (float gain : partials) {
        const float partialHz = hz * harmonic;
        synth::MixInto(note, synth::Tone(synth::Waveform::Sine, seconds, partialHz, partialHz), 0,
                       gain);
        harmonic += 1.0f;
    }
    synth::Envelope{0.004f, static_cast<float>(seconds) * 0.6f, 0.0f, 0.02f}.Apply(note, seconds);
    return note;
}

}  // namespace

std::shared_ptr<engine::AudioClip> ScoreLine() {
    static const auto clip = [] {
        // A rising fifth, the second note a beat after the first.
        synth::Samples chime = Struck(1046.5f, 0.22, {1.0f, 0.3f, 0.12f});
        synth::MixInto(chime, Struck(1568.0f, 0.26, {1.0f, 0.25f}),
                       static_cast<size_t>(0.06 * synth::kSampleRate), 0.8f);
        synth::Normalize(chime, 0.55f);
        return engine::AudioClip::Create("ScoreLine", std::move(chime), synth::kSampleRate);
    }();
    return clip;
}

std::shared_ptr<engine::AudioClip> CountTick() {
    static const auto clip = [] {
        synth::Samples tick = Struck(2637.0f, 0.045, {1.0f, 0.4f});
        synth::Normalize(tick, 0.35f);
        return engine::AudioClip::Create("CountTick", std::move(tick), synth::kSampleRate);
    }();
    return clip;
}

}  // namespace game::content::sounds
