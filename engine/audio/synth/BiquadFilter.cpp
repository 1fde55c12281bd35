#include "engine/audio/synth/BiquadFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::synth {

BiquadFilter::BiquadFilter(FilterType type, float cutoffHz, float q, int sampleRate)
    : type_(type), sampleRate_(sampleRate) {
    Set(cutoffHz, q);
}

void BiquadFilter::Set(float cutoffHz, float q) {
    // The coefficients of Robert Bristow-Johnson's audio EQ cookbook.
    const double f = std::clamp(static_cast<double>(cutoffHz), 1.0, 0.49 * sampleRate_);
    const double w = 2.0 * std::numbers::pi * f / sampleRate_;
    const double cosw = std::cos(w);
    const double alpha = std::sin(w) / (2.0 * std::max(static_cast<double>(q), 0.01));
    double b0 = 0, b1 = 0, b2 = 0;
    switch (type_) {
        case FilterType::LowPass:
            b0 = b2 = (1.0 - cosw) / 2.0;
            b1 = 1.0 - cosw;
            break;
        case FilterType::HighPass:
            b0 = b2 = (1.0 + cosw) / 2.0;
            b1 = -(1.0 + cosw);
            break;
        case FilterType::BandPass:
            b0 = alpha;
            b2 = -alpha;
            break;
    }
    const double a0 = 1.0 + alpha;
    b0_ = static_cast<float>(b0 / a0);
    b1_ = static_cast<float>(b1 / a0);
    b2_ = static_cast<float>(b2 / a0);
    a1_ = static_cast<float>(-2.0 * cosw / a0);
    a2_ = static_cast<float>((1.0 - alpha) / a0);
}

float BiquadFilter::Process(float x) {
    const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}

void BiquadFilter::Process(std::span<float> samples) {
    for (float& sample : samples)
        sample = Process(sample);
}

}  // namespace engine::synth
