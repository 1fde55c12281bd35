#include "engine/audio/synth/Noise.h"

#include <algorithm>

namespace engine::synth {

NoiseGenerator::NoiseGenerator(NoiseColor color, std::uint32_t seed)
    : color_(color), state_(seed != 0 ? seed : 0x9E3779B9u) {}

float NoiseGenerator::White() {
    // xorshift32: fast, and plenty for sound.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
}

float NoiseGenerator::Next() {
    const float white = White();
    switch (color_) {
        case NoiseColor::White:
            return white;
        case NoiseColor::Pink:
            // Paul Kellet's three-pole approximation of a -3 dB/octave slope.
            b0_ = 0.99765f * b0_ + white * 0.0990460f;
            b1_ = 0.96300f * b1_ + white * 0.2965164f;
            b2_ = 0.57000f * b2_ + white * 1.0526913f;
            return std::clamp((b0_ + b1_ + b2_ + white * 0.1848f) * 0.25f, -1.0f, 1.0f);
        case NoiseColor::Brown:
            // Integrated white noise, leaking back to 0 so it cannot wander off.
            b0_ = (b0_ + 0.02f * white) / 1.02f;
            return std::clamp(b0_ * 3.5f, -1.0f, 1.0f);
    }
    return white;
}

Samples Noise(NoiseColor color, double seconds, std::uint32_t seed, int sampleRate) {
    Samples out(static_cast<size_t>(SampleCount(seconds, sampleRate)));
    NoiseGenerator generator(color, seed);
    for (float& sample : out)
        sample = generator.Next();
    return out;
}

}  // namespace engine::synth
