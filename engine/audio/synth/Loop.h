#pragma once
// Loops that do not click where they wrap: an engine hum, a siren, wind.

#include "engine/audio/synth/Samples.h"

namespace engine::synth {

/// Folds the last overlapSeconds onto the start, fading the one into the other with
/// equal power, and drops them: the buffer's end then runs on into its start as
/// smoothly as any two neighbouring samples. Shorter by the overlap.
void MakeSeamlessLoop(Samples& samples, double overlapSeconds, int sampleRate = kSampleRate);

/// The frequency nearest to hz that fits a whole number of periods in seconds, so a
/// pure tone of that length loops without a seam.
float LoopFrequency(float hz, double seconds);

}  // namespace engine::synth
