#pragma once
// Sound is made in code as buffers of mono samples in -1..1 at a sample rate; finished
// buffers become clips with AudioClip::Create.

#include <cmath>
#include <vector>

namespace engine::synth {

using Samples = std::vector<float>;

inline constexpr int kSampleRate = 44100;  ///< Hz, the rate of the game's sounds

/// Samples in seconds at sampleRate, rounded to the nearest.
inline int SampleCount(double seconds, int sampleRate = kSampleRate) {
    return static_cast<int>(std::lround(seconds * sampleRate));
}

}  // namespace engine::synth
