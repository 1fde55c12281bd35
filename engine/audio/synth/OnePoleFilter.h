#pragma once
// A gentle filter (6 dB per octave): cheap enough to sweep every sample, soft enough to
// round off noise into wind or rumble. The band pass is a high pass then a low pass at
// the same cutoff.

#include <span>

#include "engine/audio/synth/FilterType.h"
#include "engine/audio/synth/Samples.h"

namespace engine::synth {

class OnePoleFilter {
  public:
    OnePoleFilter(FilterType type, float cutoffHz, int sampleRate = kSampleRate);

    void SetCutoff(float hz);
    float Process(float x);
    void Process(std::span<float> samples);

  private:
    FilterType type_;
    int sampleRate_;
    float a_ = 0.0f;          ///< share of the new input per sample
    float lowState_ = 0.0f;   ///< the low-passed signal so far
    float highState_ = 0.0f;  ///< low pass inside the high pass
};

}  // namespace engine::synth
