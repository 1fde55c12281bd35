#include "game/sound/Drums.h"

#include "engine/audio/synth/BiquadFilter.h"
#include "engine/audio/synth/Noise.h"
#include "engine/audio/synth/Oscillator.h"
#include "game/sound/Memoized.h"
#include "game/sound/Shaping.h"

namespace game::sound::instruments {
namespace {
namespace synth = engine::synth;
using synth::Note;
using synth::Samples;
}  // namespace

Instrument Kick(float startHz, float endHz, float seconds) {
    return Memoized([=](const Note&, int rate) {
        Samples out(static_cast<size_t>(synth::SampleCount(seconds, rate)));
        synth::Oscillator body(synth::Waveform::Sine, rate);
        synth::NoiseGenerator beater(synth::NoiseColor::White, 5);
        const float bodyFall = Fall(seconds * 0.3, rate);
        const float sweepFall = Fall(0.03, rate);
        const float clickFall = Fall(0.0015, rate);
        float level = 1.0f, sweep = 1.0f, click = 0.4f;
        for (float& sample : out) {
            sample = body.Next(endHz + (startHz - endHz) * sweep) * level + beater.Next() * click;
            level *= bodyFall;
            sweep *= sweepFall;
            click *= clickFall;
        }
        FadeTail(out, rate);
        return out;
    });
}

Instrument Snare(float toneHz, float seconds) {
    return Memoized([=](const Note&, int rate) {
        Samples out(static_cast<size_t>(synth::SampleCount(seconds, rate)));
        synth::Oscillator skin(synth::Waveform::Triangle, rate);
        synth::NoiseGenerator rattle(synth::NoiseColor::White, 9);
        synth::BiquadFilter wires(synth::FilterType::HighPass, 1400.0f, 0.7f, rate);
        synth::BiquadFilter soften(synth::FilterType::LowPass, 8000.0f, 0.7f, rate);
        const float skinFall = Fall(0.05, rate);
        const float wiresFall = Fall(seconds * 0.35, rate);
        float skinLevel = 0.6f, wiresLevel = 0.8f, sweep = 1.0f;
        for (float& sample : out) {
            const float tone = skin.Next(toneHz * (1.0f + 0.5f * sweep)) * skinLevel;
            sample = tone + soften.Process(wires.Process(rattle.Next())) * wiresLevel;
            skinLevel *= skinFall;
            wiresLevel *= wiresFall;
            sweep *= skinFall;
        }
        FadeTail(out, rate);
        return out;
    });
}

Instrument Clap() {
    return Memoized([](const Note&, int rate) {
        Samples out(static_cast<size_t>(synth::SampleCount(0.28, rate)));
        synth::NoiseGenerator hands(synth::NoiseColor::White, 13);
        synth::BiquadFilter room(synth::FilterType::BandPass, 1200.0f, 0.9f, rate);
        const float burstFall = Fall(0.004, rate);
        const float tailFall = Fall(0.07, rate);
        const size_t apart = static_cast<size_t>(0.011 * rate);
        float level = 0.0f;
        for (size_t i = 0; i < out.size(); ++i) {
            if (i % apart == 0 && i <= 3 * apart)
                level = 1.0f;  // three hands, then the room's tail
            out[i] = room.Process(hands.Next()) * level;
            level *= i < 3 * apart ? burstFall : tailFall;
        }
        FadeTail(out, rate);
        return out;
    });
}

Instrument HiHat(float seconds, float brightHz) {
    return Memoized([=](const Note&, int rate) {
        Samples out(static_cast<size_t>(synth::SampleCount(seconds, rate)));
        synth::NoiseGenerator metal(synth::NoiseColor::White, 17);
        synth::BiquadFilter first(synth::FilterType::HighPass, brightHz, 0.7f, rate);
        synth::BiquadFilter second(synth::FilterType::HighPass, brightHz, 0.7f, rate);
        const float fall = Fall(seconds * 0.25, rate);
        float level = 1.0f;
        for (float& sample : out) {
            sample = second.Process(first.Process(metal.Next())) * level;
            level *= fall;
        }
        FadeTail(out, rate);
        return out;
    });
}

}  // namespace game::sound::instruments
