#pragma once
// How loud a note is over its life: it rises over attack, falls over decay to the
// sustain level, holds while the note is held (the gate), then fades out over release.
// A hit (a drum, a crash) is an envelope with sustain 0.

#include <span>

#include "engine/audio/synth/Samples.h"

namespace engine::synth {

struct Envelope {
    float attack = 0.01f;  ///< seconds from 0 to full
    float decay = 0.1f;    ///< seconds from full to sustain
    float sustain = 0.7f;  ///< level while held, 0..1
    float release = 0.2f;  ///< seconds from the level at release to 0

    /// Level 0..1 at t seconds after the note starts, for a note held gate seconds.
    float Level(double t, double gate) const;
    /// The note's length with its release.
    double Length(double gate) const { return gate + release; }
    /// Shapes samples (starting at the note's start) by this envelope.
    void Apply(std::span<float> samples, double gate, int sampleRate = kSampleRate) const;
};

}  // namespace engine::synth
