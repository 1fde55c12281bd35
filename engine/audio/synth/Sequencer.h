#pragma once
// Music and rhythmic sounds from notes: each track has an instrument (a function that
// renders one note) and its notes; the sequencer mixes them all. Rendered as a loop,
// the notes that ring past the end come back in at the start, so the music loops with no
// seam.

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/audio/synth/Samples.h"

namespace engine::synth {

struct Note {
    double start = 0.0;     ///< seconds from the start of the sequence
    double duration = 0.0;  ///< seconds held; the instrument may ring on after
    float frequency = 440.0f;
    float velocity = 1.0f;  ///< 0..1, how hard it is played
};

/// Renders one note from its start, release and all.
using Instrument = std::function<Samples(const Note& note, int sampleRate)>;

/// Frequency of a MIDI note number: 69 is A4 at 440 Hz, 60 middle C.
float MidiToHz(int midiNote);

struct Track {
    Instrument instrument;
    float gain = 1.0f;
    std::vector<Note> notes;

    /// A hit at frequency for each 'x' in steps (any other character rests), one step
    /// every stepSeconds from start: "x...x...x...x..." is four on the floor.
    void AddPattern(std::string_view steps, double stepSeconds, float frequency,
                    double start = 0.0);
    /// One note a step from MIDI note numbers (a negative number rests), each held a step.
    void AddMelody(std::span<const int> midiNotes, double stepSeconds, double start = 0.0);
};

class Sequencer {
  public:
    Track& AddTrack(Instrument instrument, float gain = 1.0f);

    /// seconds of the mix; with loop, what rings past the end is added back at the start.
    Samples Render(double seconds, bool loop, int sampleRate = kSampleRate) const;

  private:
    std::vector<Track> tracks_;
};

}  // namespace engine::synth
