#include "game/sound/MusicInstruments.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/synth/BiquadFilter.h"
#include "engine/audio/synth/Noise.h"
#include "engine/audio/synth/OnePoleFilter.h"
#include "game/sound/Memoized.h"
#include "game/sound/Shaping.h"
#include "game/sound/SineRotor.h"

namespace game::sound::instruments {
namespace {

namespace synth = engine::synth;
using synth::Note;
using synth::Samples;

/// Frequency ratio of a small pitch offset; exact enough within a semitone.
float CentsRatio(float cents) {
    return 1.0f + cents * 0.000577623f;  // ln 2 / 1200
}

}  // namespace

Instrument Synth(const SynthVoice& voice) {
    return Memoized([voice](const Note& note, int rate) {
        const double gate = note.duration;
        Samples out(static_cast<size_t>(synth::SampleCount(voice.envelope.Length(gate), rate)));
        synth::Oscillator first(voice.waveform, rate);
        synth::Oscillator second(voice.waveform, rate, 0.37);
        synth::Oscillator sub(synth::Waveform::Square, rate);
        first.pulseWidth = second.pulseWidth = voice.pulseWidth;
        synth::BiquadFilter filter(synth::FilterType::LowPass, voice.cutoffHz + voice.cutoffSweepHz,
                                   voice.resonance, rate);
        const float detune = CentsRatio(voice.detuneCents);
        const double sweepSeconds = voice.envelope.attack + voice.envelope.decay;
        constexpr size_t kFilterEvery = 32;  // samples between moves of a sweeping cutoff
        double vibratoPhase = 0.0;
        for (size_t i = 0; i < out.size(); ++i) {
            const double t = static_cast<double>(i) / rate;
            if (voice.cutoffSweepHz > 0.0f && i % kFilterEvery == 0) {
                const auto left = static_cast<float>(std::max(0.0, 1.0 - t / sweepSeconds));
                filter.Set(voice.cutoffHz + voice.cutoffSweepHz * left * left, voice.resonance);
            }
            float hz = note.frequency;
            if (voice.vibratoCents > 0.0f) {
                vibratoPhase += voice.vibratoHz / rate;
                const auto wobble = static_cast<float>(
                    4.0 * std::abs(vibratoPhase - std::floor(vibratoPhase) - 0.5) - 1.0);
                hz *= CentsRatio(voice.vibratoCents * wobble);
            }
            float x = first.Next(hz);
            if (voice.detuneCents > 0.0f) x = 0.5f * (x + second.Next(hz * detune));
            if (voice.subLevel > 0.0f) x += sub.Next(0.5f * hz) * voice.subLevel;
            float y = filter.Process(x);
            if (voice.drive > 0.0f) y = SoftClip(y, voice.drive);
            out[i] = y * voice.envelope.Level(t, gate);
        }
        return out;
    });
}

Instrument Pluck(float brightness, float ringSeconds) {
    return Memoized([=](const Note& note, int rate) {
        constexpr double kDamp = 0.12;  // seconds to mute the string once let go
        const double period = static_cast<double>(rate) / note.frequency;
        Samples out(static_cast<size_t>(synth::SampleCount(note.duration + kDamp, rate)));
        // The string is the recent output itself: each period comes back averaged
        // (the half sample that costs is taken off the delay) and a little weaker.
        const double delay = period - 0.5;
        const auto loss = static_cast<float>(std::pow(10.0, -3.0 / (ringSeconds * note.frequency)));
        synth::NoiseGenerator pick(synth::NoiseColor::White, 21);
        synth::OnePoleFilter tone(synth::FilterType::LowPass, 800.0f + 7000.0f * brightness, rate);
        const auto picked = static_cast<size_t>(std::ceil(period));
        const auto gate = static_cast<size_t>(note.duration * rate);
        for (size_t i = 0; i < out.size(); ++i) {
            float y = i < picked ? tone.Process(pick.Next()) : 0.0f;
            const double back = static_cast<double>(i) - delay;
            if (back >= 1.0) {
                const auto at = static_cast<size_t>(back);
                const auto frac = static_cast<float>(back - static_cast<double>(at));
                const float a = 0.5f * (out[at] + out[at - 1]);
                const float b = at + 1 < i ? 0.5f * (out[at + 1] + out[at]) : a;
                y += loss * (a + (b - a) * frac);
            }
            out[i] = y;
        }
        for (size_t i = gate; i < out.size(); ++i)
            out[i] *= 1.0f - static_cast<float>(i - gate) / static_cast<float>(out.size() - gate);
        // The string keeps whatever offset the pick gave it: take it out.
        synth::OnePoleFilter(synth::FilterType::HighPass, 30.0f, rate).Process(out);
        return out;
    });
}

Instrument Keys() {
    return Memoized([](const Note& note, int rate) {
        constexpr double kRelease = 0.25;
        Samples out(static_cast<size_t>(synth::SampleCount(note.duration + kRelease, rate)));
        // A struck tine: its note, a bright overtone that barks and dies at once, and a
        // glassy ping in the first moments.
        SineRotor tine(note.frequency, rate);
        SineRotor bark(2.0f * note.frequency, rate);
        SineRotor ping(std::min(7.0f * note.frequency, 0.45f * rate), rate);
        const float tineFall = Fall(0.9, rate);
        const float barkFall = Fall(0.07, rate);
        const float pingFall = Fall(0.012, rate);
        float tineLevel = 1.0f, barkLevel = 0.35f, pingLevel = 0.12f;
        const auto gate = static_cast<size_t>(note.duration * rate);
        const auto attack = static_cast<size_t>(0.004 * rate);
        for (size_t i = 0; i < out.size(); ++i) {
            float y = tine.Next() * tineLevel + bark.Next() * barkLevel + ping.Next() * pingLevel;
            if (i < attack)
                y *= static_cast<float>(i) / static_cast<float>(attack);
            else if (i >= gate)
                y *= 1.0f - static_cast<float>(i - gate) / static_cast<float>(out.size() - gate);
            out[i] = y;
            tineLevel *= tineFall;
            barkLevel *= barkFall;
            pingLevel *= pingFall;
        }
        return out;
    });
}

Instrument Bell(float ringSeconds) {
    return Memoized([=](const Note& note, int rate) {
        struct Partial {
            float ratio, level, ring;
        };
        static constexpr Partial kPartials[] = {
            {1.0f, 1.0f, 1.0f}, {2.76f, 0.4f, 0.55f}, {5.4f, 0.18f, 0.3f}, {8.93f, 0.08f, 0.18f}};
        Samples out(static_cast<size_t>(synth::SampleCount(ringSeconds * 1.3, rate)));
        for (const Partial& p : kPartials) {
            const float hz = note.frequency * p.ratio;
            if (hz > 0.45f * rate) continue;
            SineRotor partial(hz, rate);
            const double ring = ringSeconds * p.ring * 0.35;
            const float fall = Fall(ring, rate);
            // Once down by 80 dB a partial is left out.
            const auto heard = std::min(out.size(), static_cast<size_t>(9.2 * ring * rate));
            float level = p.level;
            for (size_t i = 0; i < heard; ++i) {
                out[i] += partial.Next() * level;
                level *= fall;
            }
        }
        const size_t strike = static_cast<size_t>(0.002 * rate);
        for (size_t i = 0; i < strike && i < out.size(); ++i)
            out[i] *= static_cast<float>(i) / static_cast<float>(strike);
        FadeTail(out, rate);
        return out;
    });
}

Instrument PowerChord() {
    return Memoized([](const Note& note, int rate) {
        const synth::Envelope amp{0.003f, 0.15f, 0.6f, 0.08f};
        Samples out(static_cast<size_t>(synth::SampleCount(amp.Length(note.duration), rate)));
        synth::Oscillator root(synth::Waveform::Saw, rate);
        synth::Oscillator fifth(synth::Waveform::Saw, rate, 0.3);
        synth::Oscillator octave(synth::Waveform::Saw, rate, 0.6);
        synth::BiquadFilter cabinet(synth::FilterType::LowPass, 2200.0f, 1.0f, rate);
        synth::BiquadFilter speaker(synth::FilterType::LowPass, 3500.0f, 0.7f, rate);
        for (size_t i = 0; i < out.size(); ++i) {
            const float strings = root.Next(note.frequency) + fifth.Next(note.frequency * 1.4983f) +
                                  0.6f * octave.Next(note.frequency * 2.003f);
            const float y = speaker.Process(cabinet.Process(SoftClip(strings * 0.4f, 5.0f)));
            out[i] = y * amp.Level(static_cast<double>(i) / rate, note.duration);
        }
        return out;
    });
}

}  // namespace game::sound::instruments
