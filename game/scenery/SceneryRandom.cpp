#include "game/scenery/SceneryRandom.h"

#include <cstdint>
#include <random>

#include "engine/core/Random.h"

namespace game::scenery_random {
namespace {

/// Apart from the run's own sequence of the same seed.
constexpr std::uint64_t kStream = 0x5ce9e27ull;

std::mt19937_64& Source() {
    static std::mt19937_64 source;
    static std::uint64_t seededFrom = 0;
    static bool seeded = false;
    // Seeded again whenever the run is: a new seed starts the roadside's sequence afresh.
    const std::uint64_t seed = engine::Random::CurrentSeed();
    if (!seeded || seed != seededFrom) {
        source.seed(seed ^ kStream);
        seededFrom = seed;
        seeded = true;
    }
    return source;
}

}  // namespace

int Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Source());
}

float Value() {
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(Source());
}

}  // namespace game::scenery_random
