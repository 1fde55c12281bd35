#pragma once
// Noise from its own seeded generator, so a sound comes out the same on every run and
// making it does not disturb the game's random numbers.
//   White: every frequency alike (hiss, glass);
//   Pink: equal energy per octave (wind, the rush of passing cars);
//   Brown: mostly low (rumble, the crunch of a crash).

#include <cstdint>

#include "engine/audio/synth/Samples.h"

namespace engine::synth {

enum class NoiseColor { White, Pink, Brown };

class NoiseGenerator {
  public:
    explicit NoiseGenerator(NoiseColor color, std::uint32_t seed = 1);

    /// The next sample, within -1..1.
    float Next();

  private:
    float White();

    NoiseColor color_;
    std::uint32_t state_;
    float b0_ = 0.0f, b1_ = 0.0f, b2_ = 0.0f;  ///< filter memory of pink and brown
};

Samples Noise(NoiseColor color, double seconds, std::uint32_t seed = 1,
              int sampleRate = kSampleRate);

}  // namespace engine::synth
