#pragma once
// The master bus's limiter, the last step before the speakers (or the WAV file of a ride): the
// mix never goes past its ceiling, just under full scale, however many loud sounds meet, so it
// ducks for a moment instead of clipping. Below the ceiling it leaves the mix untouched. A
// peak above it turns the gain down at once, exactly as far as the peak needs, and the gain
// comes back up over the release time. OpenAL Soft has one of its own, which the device
// output switches on.

#include <span>

namespace engine {

class MasterLimiter {
  public:
    /// -1 dBFS: a little room for the output's own rounding and resampling.
    static constexpr float kCeiling = 0.891f;
    /// Seconds for the gain to come most of the way back after a peak.
    static constexpr float kReleaseSeconds = 0.08f;

    explicit MasterLimiter(int sampleRate, float ceiling = kCeiling,
                           float releaseSeconds = kReleaseSeconds);

    /// Limits samples in place, carrying the gain on from the last call.
    void Process(std::span<float> samples);
    /// The gain applied to the last sample, 0..1.
    float gain() const { return gain_; }

  private:
    float ceiling_;
    float release_;  ///< share of the way back to 1 the gain goes each sample
    float gain_ = 1.0f;
};

}  // namespace engine
