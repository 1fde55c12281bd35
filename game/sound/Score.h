#pragma once
// A loop of music being written: a tempo, a length in bars of four beats (sixteen steps a
// bar) and the parts of the band, each an instrument with its notes. Patterns are strings
// of steps that repeat over the bars they are played in:
//   'X' a hit (all of the bar's chord), 'x' a soft one, '0'..'9' one note of the chord
//   (counted upwards, going on an octave up past its top), '-' holds the note before on
//   by a step, anything else rests.
// "X---..x.X---..x." is a long chord on the beat and a short soft one before the next;
// "0120120120120121" an arpeggio.

#include <climits>
#include <deque>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/audio/synth/Samples.h"
#include "engine/audio/synth/Sequencer.h"
#include "game/sound/BandMix.h"

namespace game::sound {

/// How a pattern is played.
struct PatternPlay {
    int transpose = 0;    ///< semitones
    float swing = 0.0f;   ///< 0..1: every second step that much of a step late
    int toBar = INT_MAX;  ///< played from the start up to this bar, not including it
};

class Score {
  public:
    using Chord = std::vector<int>;  ///< MIDI note numbers, lowest first
    struct Held {
        int midi;   ///< negative for a rest
        int steps;  ///< sixteenths
    };

    Score(double bpm, int bars) : bpm_(bpm), bars_(bars) {}

    double stepSeconds() const { return 15.0 / bpm_; }

    /// A new part of the band at gain; it stays valid as more are added. A part with
    /// nothing high in it is made at 1/rateDivisor of the sample rate, which makes it that
    /// much cheaper: 4 for what stays below about 2 kHz (pads, basses), 2 below about 5 kHz;
    /// no others.
    engine::synth::Track& Part(engine::synth::Instrument instrument, float gain,
                               int rateDivisor = 1);
    /// Drum hits over the whole loop.
    void Hits(engine::synth::Track& part, std::string_view pattern, float swing = 0.0f) const;
    /// The pattern over the chords, which take a bar each, in turn.
    void Pattern(engine::synth::Track& part, std::string_view pattern,
                 std::initializer_list<Chord> chordPerBar, const PatternPlay& play = {}) const;
    /// A melody played once from the start of bar startBar.
    void Line(engine::synth::Track& part, std::initializer_list<Held> notes, int startBar) const;

    /// The loop, its loudest sample at peak.
    engine::synth::Samples Render(float peak) const;

  private:
    double bpm_;
    int bars_;
    std::deque<BandPart> band_;
};

}  // namespace game::sound
