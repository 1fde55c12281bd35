#pragma once
// The drum kit of the ride music, made in code. A drum's note frequency is ignored: each
// has its own tuning. Each hit is rendered once and copied.

#include "engine/audio/synth/Sequencer.h"

namespace game::sound::instruments {

using engine::synth::Instrument;

/// A pitch-swept sine thump.
Instrument Kick(float startHz = 150.0f, float endHz = 48.0f, float seconds = 0.35f);
/// A drum skin's ring under a burst of rattle.
Instrument Snare(float toneHz = 190.0f, float seconds = 0.22f);
/// Three quick bursts of hand claps and a short room.
Instrument Clap();
/// Hiss above brightHz; seconds: 0.05 closed, 0.3 open, longer and duller for a shaker.
Instrument HiHat(float seconds, float brightHz = 7000.0f);

}  // namespace game::sound::instruments
