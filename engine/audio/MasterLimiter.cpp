#include "engine/audio/MasterLimiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

MasterLimiter::MasterLimiter(int sampleRate, float ceiling, float releaseSeconds)
    : ceiling_(ceiling),
      release_(1.0f - std::exp(-1.0f / (releaseSeconds * static_cast<float>(sampleRate)))) {}

void MasterLimiter::Process(std::span<float> samples) {
    for (float& sample : samples) {
        const float level = std::abs(sample);
        const float allowed = level > ceiling_ ? ceiling_ / level : 1.0f;
        // Down at once, as far as this sample needs; back up gently, never past what it allows.
        gain_ = std::min(allowed, gain_ + (1.0f - gain_) * release_);
        sample *= gain_;
    }
}

}  // namespace engine
