#include "engine/audio/synth/Oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::synth {
namespace {
/// The correction that rounds off a jump of 2 at phase 0, dt the phase step.
double PolyBlep(double phase, double dt) {
    if (phase < dt) {
        const double t = phase / dt;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - dt) {
        const double t = (phase - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double Wrap(double phase) {
    return phase - std::floor(phase);
}
}  // namespace

Oscillator::Oscillator(Waveform waveform, int sampleRate, double phase)
    : waveform_(waveform), phase_(Wrap(phase)), secondsPerSample_(1.0 / sampleRate) {}

float Oscillator::Next(float hz) {
    const double dt = std::min(std::abs(hz) * secondsPerSample_, 0.5);
    const double p = phase_;
    double value = 0.0;
    switch (waveform_) {
        case Waveform::Sine:
            value = std::sin(2.0 * std::numbers::pi * p);
            break;
        case Waveform::Saw:
            value = 2.0 * p - 1.0 - PolyBlep(p, dt);
            break;
        case Waveform::Square: {
            const double width = std::clamp(static_cast<double>(pulseWidth), dt, 1.0 - dt);
            value = (p < width ? 1.0 : -1.0) + PolyBlep(p, dt) - PolyBlep(Wrap(p - width), dt);
            break;
        }
        case Waveform::Triangle:
            value = p < 0.25 ? 4.0 * p : (p < 0.75 ? 2.0 - 4.0 * p : 4.0 * p - 4.0);
            break;
    }
    phase_ = Wrap(phase_ + hz * secondsPerSample_);
    return static_cast<float>(value);
}

Samples Tone(Waveform waveform, double seconds, float startHz, float endHz, int sampleRate) {
    const int count = SampleCount(seconds, sampleRate);
    Samples out(static_cast<size_t>(count));
    Oscillator oscillator(waveform, sampleRate);
    const double ratio = static_cast<double>(endHz) / startHz;
    for (int i = 0; i < count; ++i) {
        const double along = count > 1 ? static_cast<double>(i) / (count - 1) : 0.0;
        out[static_cast<size_t>(i)] =
            oscillator.Next(static_cast<float>(startHz * std::pow(ratio, along)));
    }
    return out;
}

}  // namespace engine::synth
