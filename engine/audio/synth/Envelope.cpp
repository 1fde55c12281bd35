#include "engine/audio/synth/Envelope.h"

#include <algorithm>

namespace engine::synth {
namespace {
float HeldLevel(const Envelope& e, double t) {
    if (t < e.attack)
        return static_cast<float>(t / e.attack);
    t -= e.attack;
    if (t < e.decay)
        return static_cast<float>(1.0 - (1.0 - e.sustain) * (t / e.decay));
    return e.sustain;
}
}  // namespace

float Envelope::Level(double t, double gate) const {
    if (t < 0.0)
        return 0.0f;
    if (t < gate)
        return HeldLevel(*this, t);
    const double released = t - gate;
    if (released >= release)
        return 0.0f;
    return HeldLevel(*this, gate) * static_cast<float>(1.0 - released / release);
}

void Envelope::Apply(std::span<float> samples, double gate, int sampleRate) const {
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] *= Level(static_cast<double>(i) / sampleRate, gate);
}

}  // namespace engine::synth
