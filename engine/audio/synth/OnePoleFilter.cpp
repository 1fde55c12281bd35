#include "engine/audio/synth/OnePoleFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::synth {

OnePoleFilter::OnePoleFilter(FilterType type, float cutoffHz, int sampleRate)
    : type_(type), sampleRate_(sampleRate) {
    SetCutoff(cutoffHz);
}

void OnePoleFilter::SetCutoff(float hz) {
    const double nyquist = 0.5 * sampleRate_;
    const double f = std::clamp(static_cast<double>(hz), 1.0, nyquist);
    a_ = static_cast<float>(1.0 - std::exp(-2.0 * std::numbers::pi * f / sampleRate_));
}

float OnePoleFilter::Process(float x) {
    if (type_ != FilterType::LowPass) {
        highState_ += a_ * (x - highState_);
        x -= highState_;
        if (type_ == FilterType::HighPass)
            return x;
    }
    lowState_ += a_ * (x - lowState_);
    return lowState_;
}

void OnePoleFilter::Process(std::span<float> samples) {
    for (float& sample : samples)
        sample = Process(sample);
}

}  // namespace engine::synth
