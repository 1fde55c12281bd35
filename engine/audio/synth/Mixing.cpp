#include "engine/audio/synth/Mixing.h"

#include <algorithm>
#include <cmath>

namespace engine::synth {

void MixInto(Samples& mix, std::span<const float> layer, size_t offset, float gain) {
    if (mix.size() < offset + layer.size())
        mix.resize(offset + layer.size(), 0.0f);
    for (size_t i = 0; i < layer.size(); ++i)
        mix[offset + i] += layer[i] * gain;
}

void Normalize(std::span<float> samples, float peak) {
    float loudest = 0.0f;
    for (float sample : samples)
        loudest = std::max(loudest, std::abs(sample));
    if (loudest == 0.0f)
        return;
    const float gain = peak / loudest;
    for (float& sample : samples)
        sample *= gain;
}

}  // namespace engine::synth
