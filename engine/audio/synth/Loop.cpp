#include "engine/audio/synth/Loop.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::synth {

void MakeSeamlessLoop(Samples& samples, double overlapSeconds, int sampleRate) {
    const size_t overlap =
        std::min(static_cast<size_t>(SampleCount(overlapSeconds, sampleRate)), samples.size() / 2);
    if (overlap == 0)
        return;
    const size_t keep = samples.size() - overlap;
    for (size_t i = 0; i < overlap; ++i) {
        const double along = 0.5 * std::numbers::pi * static_cast<double>(i) / overlap;
        const auto fadeIn = static_cast<float>(std::sin(along));
        const auto fadeOut = static_cast<float>(std::cos(along));
        samples[i] = samples[i] * fadeIn + samples[keep + i] * fadeOut;
    }
    samples.resize(keep);
}

float LoopFrequency(float hz, double seconds) {
    const double periods = std::max(1.0, std::round(hz * seconds));
    return static_cast<float>(periods / seconds);
}

}  // namespace engine::synth
