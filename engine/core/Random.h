#pragma once
// The one random source of a run. Seeded once at start-up (`--seed`), so a seed and a
// script replay the same ride.

#include <cstdint>
#include <random>

namespace engine {

class Random {
  public:
    static void Seed(std::uint64_t seed);
    static std::uint64_t CurrentSeed();
    /// A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    /// A real number in [minInclusive, maxInclusive], both bounds reachable.
    static float Range(float minInclusive, float maxInclusive);
    /// A real number in [0, 1].
    static float Value();

  private:
    static std::mt19937_64& Engine();
};

}  // namespace engine
