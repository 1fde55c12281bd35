#pragma once

#include <functional>

#include "engine/audio/synth/Sequencer.h"

namespace game::sound {

/// An instrument that renders each distinct note (frequency, length, rate) once and hands
/// out copies: a loop repeats its drums, riffs and chords, so most notes are repeats. For
/// instruments whose sound depends on nothing else of the note.
engine::synth::Instrument Memoized(
    std::function<engine::synth::Samples(const engine::synth::Note&, int)> render);

}  // namespace game::sound
