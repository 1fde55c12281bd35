#include "game/sound/EngineLoops.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/synth/BiquadFilter.h"
#include "engine/audio/synth/Mixing.h"
#include "engine/audio/synth/Noise.h"
#include "game/ride/sounds/SoundLevels.h"
#include "game/sound/Shaping.h"

namespace game::sound {
namespace {

namespace synth = engine::synth;

/// One engine note: what a firing sounds like and how the exhaust colours it.
struct ExhaustNote {
    float firingHz;
    double seconds;    ///< a whole number of firings, so the loop closes on a firing
    float pulseDecay;  ///< seconds one exhaust pulse takes to fall to 1/e
    float burstDecay;  ///< the same for the combustion noise riding on it
    float noise;       ///< share of that noise in a pulse
    float unevenness;  ///< random spread of the pulses' strength, 0..1
    float lope;        ///< every other pulse this much stronger: the thump at half the rate
    float pipeHz, pipeQ, pipeGain;  ///< the pipe's main resonance
    float boxHz, boxQ, boxGain;     ///< the silencer's higher one
    float toneHz;                   ///< nothing much above this gets out of the silencer
    float roarHz, roar;             ///< intake roar: noise in a band, breathing with the firings
    float drive;                    ///< how hard the note is clipped: rasp
    std::uint32_t seed;
    float peak;
};

synth::Samples Exhaust(const ExhaustNote& n) {
    const int count = synth::SampleCount(n.seconds);
    const int firings = static_cast<int>(std::lround(n.firingHz * n.seconds));
    const double period = static_cast<double>(count) / firings;  // samples between firings

    std::vector<float> strength(static_cast<size_t>(firings));
    synth::NoiseGenerator spread(synth::NoiseColor::White, n.seed);
    for (int k = 0; k < firings; ++k) {
        const float lope = k % 2 == 0 ? 1.0f + n.lope : 1.0f - n.lope;
        strength[static_cast<size_t>(k)] = (1.0f + n.unevenness * spread.Next()) * lope;
    }

    const float pulseFall = Fall(n.pulseDecay, synth::kSampleRate);
    const float burstFall = Fall(n.burstDecay, synth::kSampleRate);
    synth::BiquadFilter noDc(synth::FilterType::HighPass, 25.0f);
    synth::BiquadFilter pipe(synth::FilterType::BandPass, n.pipeHz, n.pipeQ);
    synth::BiquadFilter box(synth::FilterType::BandPass, n.boxHz, n.boxQ);
    synth::BiquadFilter intake(synth::FilterType::BandPass, n.roarHz > 0 ? n.roarHz : 1000.0f,
                               1.5f);
    synth::BiquadFilter tone(synth::FilterType::LowPass, n.toneHz, 0.8f);

    synth::Samples out(static_cast<size_t>(count));
    // Twice round the same firings: the filters ring on from the end of the first round into
    // the second, which is kept, so its end runs into its start without a seam.
    for (int round = 0; round < 2; ++round) {
        synth::NoiseGenerator hiss(synth::NoiseColor::White, n.seed + 1);
        int next = 0;
        float pulse = 0.0f;
        float burst = 0.0f;
        for (int i = 0; i < count; ++i) {
            if (next < firings && i >= next * period) {
                const double late = i - next * period;  // the firing fell between samples
                const float onset = strength[static_cast<size_t>(next)];
                pulse = onset * std::pow(pulseFall, static_cast<float>(late));
                burst = onset * std::pow(burstFall, static_cast<float>(late));
                ++next;
            }
            const float hissNow = hiss.Next() * burst;
            const float x = pulse + n.noise * hissNow;
            pulse *= pulseFall;
            burst *= burstFall;
            float y = pipe.Process(x) * n.pipeGain + box.Process(x) * n.boxGain + 0.3f * x;
            if (n.roar > 0.0f) y += intake.Process(hissNow) * n.roar;
            // The pulses all push one way, and so does the clipping: no standing offset.
            y = noDc.Process(SoftClip(tone.Process(y), n.drive));
            if (round == 1) out[static_cast<size_t>(i)] = y;
        }
    }
    synth::Normalize(out, n.peak);
    return out;
}

std::shared_ptr<engine::AudioClip> Clip(const char* name, const ExhaustNote& note) {
    return engine::AudioClip::Create(name, Exhaust(note), synth::kSampleRate);
}

}  // namespace

std::shared_ptr<engine::AudioClip> LowAccelLoop() {
    static const auto clip = Clip("LowAccel", {.firingHz = kLowLoadFiringHz,
                                               .seconds = 2.0,
                                               .pulseDecay = 0.0025f,
                                               .burstDecay = 0.004f,
                                               .noise = 0.3f,
                                               .unevenness = 0.15f,
                                               .lope = 0.05f,
                                               .pipeHz = 180.0f,
                                               .pipeQ = 1.2f,
                                               .pipeGain = 1.0f,
                                               .boxHz = 520.0f,
                                               .boxQ = 2.5f,
                                               .boxGain = 0.5f,
                                               .toneHz = 1100.0f,
                                               .roarHz = 0.0f,
                                               .roar = 0.0f,
                                               .drive = 1.5f,
                                               .seed = 11,
                                               .peak = sounds::level::EngineLoop});
    return clip;
}

std::shared_ptr<engine::AudioClip> LowDecelLoop() {
    static const auto clip = Clip("LowDecel", {.firingHz = kPushFiringHz,
                                               .seconds = 2.5,
                                               .pulseDecay = 0.0045f,
                                               .burstDecay = 0.005f,
                                               .noise = 0.25f,
                                               .unevenness = 0.3f,
                                               .lope = 0.3f,
                                               .pipeHz = 110.0f,
                                               .pipeQ = 1.4f,
                                               .pipeGain = 1.2f,
                                               .boxHz = 330.0f,
                                               .boxQ = 2.0f,
                                               .boxGain = 0.4f,
                                               .toneHz = 600.0f,
                                               .roarHz = 0.0f,
                                               .roar = 0.0f,
                                               .drive = 2.0f,
                                               .seed = 37,
                                               .peak = sounds::level::EngineLoop});
    return clip;
}

std::shared_ptr<engine::AudioClip> HighAccelLoop() {
    static const auto clip = Clip("HighAccel", {.firingHz = kPushFiringHz,
                                                .seconds = 2.5,
                                                .pulseDecay = 0.0012f,
                                                .burstDecay = 0.006f,
                                                .noise = 0.45f,
                                                .unevenness = 0.2f,
                                                .lope = 0.08f,
                                                .pipeHz = 150.0f,
                                                .pipeQ = 1.0f,
                                                .pipeGain = 1.0f,
                                                .boxHz = 700.0f,
                                                .boxQ = 2.0f,
                                                .boxGain = 0.7f,
                                                .toneHz = 2600.0f,
                                                .roarHz = 1700.0f,
                                                .roar = 0.3f,
                                                .drive = 3.0f,
                                                .seed = 23,
                                                .peak = sounds::level::EngineLoop});
    return clip;
}

}  // namespace game::sound
