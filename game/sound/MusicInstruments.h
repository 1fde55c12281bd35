#pragma once
// The tuned instruments of the ride music, made in code: a subtractive synth for basses,
// leads and pads, a plucked string, an electric piano, a bell and a distorted guitar
// chord. Each renders a note from its frequency and length alone, each distinct note once.

#include "engine/audio/synth/Envelope.h"
#include "engine/audio/synth/Oscillator.h"
#include "engine/audio/synth/Sequencer.h"

namespace game::sound::instruments {

using engine::synth::Instrument;

struct SynthVoice {
    engine::synth::Waveform waveform = engine::synth::Waveform::Saw;
    float detuneCents = 0.0f;  ///< a second oscillator this far up; 0 for one
    float subLevel = 0.0f;     ///< a square an octave down
    float pulseWidth = 0.5f;
    float cutoffHz = 2000.0f;
    float resonance = 0.8f;
    float cutoffSweepHz = 0.0f;  ///< added to the cutoff at the note's start, gone by its decay
    engine::synth::Envelope envelope{0.005f, 0.2f, 0.7f, 0.15f};
    float vibratoHz = 0.0f;
    float vibratoCents = 0.0f;
    float drive = 0.0f;  ///< soft clipping: 0 clean, 4 gritty
};
/// Oscillators through a low pass with its own envelope: basses, leads, pads.
Instrument Synth(const SynthVoice& voice);
/// A plucked string; brightness 0..1 is how hard and near the bridge it is picked.
Instrument Pluck(float brightness = 0.6f, float ringSeconds = 1.2f);
/// A mellow electric piano with a little bark at the start of a note.
Instrument Keys();
/// A struck bell: partials that do not fit a harmonic series, ringing away.
Instrument Bell(float ringSeconds = 1.5f);
/// A distorted guitar's root, fifth and octave; short notes sound palm-muted.
Instrument PowerChord();

}  // namespace game::sound::instruments
