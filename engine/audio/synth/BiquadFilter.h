#pragma once
// A sharper filter (12 dB per octave) with a resonance: q 0.707 is flat at the cutoff,
// higher rings there (a whistle in the wind, the squeal of a tyre). The band pass keeps
// 0 dB at its centre.

#include <span>

#include "engine/audio/synth/FilterType.h"
#include "engine/audio/synth/Samples.h"

namespace engine::synth {

class BiquadFilter {
  public:
    BiquadFilter(FilterType type, float cutoffHz, float q = 0.7071f, int sampleRate = kSampleRate);

    /// New cutoff and q; the filter's memory is kept, so it can sweep.
    void Set(float cutoffHz, float q);
    float Process(float x);
    void Process(std::span<float> samples);

  private:
    FilterType type_;
    int sampleRate_;
    float b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace engine::synth
