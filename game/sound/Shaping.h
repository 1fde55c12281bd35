#pragma once
// Small shaping steps shared by the engine loops and the instruments.

#include <algorithm>
#include <cmath>

#include "engine/audio/synth/Samples.h"

namespace game::sound {

/// A gentle saturation: drive 1 barely bends, 4 grits; never beyond -1..1.
inline float SoftClip(float x, float drive) {
    const float driven = x * drive;
    return driven / (1.0f + std::abs(driven));
}

/// The factor per sample that takes a level down to 1/e in seconds.
inline float Fall(double seconds, int sampleRate) {
    return static_cast<float>(std::exp(-1.0 / (seconds * sampleRate)));
}

/// A sound cut off mid-ring would click: its last few milliseconds fade out.
inline void FadeTail(engine::synth::Samples& samples, int sampleRate) {
    const size_t fade = std::min(samples.size(), static_cast<size_t>(0.004 * sampleRate));
    for (size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

}  // namespace game::sound
