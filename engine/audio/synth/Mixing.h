#pragma once
// Putting layers together: an engine from its harmonics and its rattle, a crash from
// its thud and its glass.

#include <span>

#include "engine/audio/synth/Samples.h"

namespace engine::synth {

/// Adds layer × gain into mix from sample offset on, lengthening mix if need be.
void MixInto(Samples& mix, std::span<const float> layer, size_t offset = 0, float gain = 1.0f);
/// Scales so that the loudest sample reaches peak (silence stays silent).
void Normalize(std::span<float> samples, float peak = 0.9f);

}  // namespace engine::synth
