#pragma once
// Mixes the parts of a loop of music cheaply. Each part is made at its own rate (a bass
// needs no more than a quarter of it) and only for as many bars as it takes to repeat
// itself (a drum pattern: one), then stretched back to the full rate and laid end to end
// over the loop. A loop is a whole number of bars, each a whole number of samples at all
// the rates, so every part's repeats line up exactly and the loop closes on itself.

#include <deque>

#include "engine/audio/synth/Samples.h"
#include "engine/audio/synth/Sequencer.h"

namespace game::sound {

/// The rate the music is made at: all it has lies below 16 kHz (phone speakers give up
/// above it), and it is a good deal cheaper to make than at the engine's 44.1 kHz.
inline constexpr int kMusicSampleRate = 32000;

struct BandPart {
    engine::synth::Track track;
    int rateDivisor = 1;  ///< made at 1/rateDivisor of the rate: 1, 2 or 4
};

/// The loop of bars bars of barSeconds each (the tempo moved by at most two samples a bar
/// to fit), made of parts, at kMusicSampleRate, with no standing offset.
engine::synth::Samples MixBand(const std::deque<BandPart>& parts, int bars, double barSeconds);

}  // namespace game::sound
