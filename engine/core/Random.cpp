#include "engine/core/Random.h"

namespace engine {
namespace {
std::uint64_t gSeed = 1;
}

std::mt19937_64& Random::Engine() {
    static std::mt19937_64 engine(gSeed);
    return engine;
}

void Random::Seed(std::uint64_t seed) {
    gSeed = seed;
    Engine().seed(seed);
}

std::uint64_t Random::CurrentSeed() {
    return gSeed;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(Engine());
}

float Random::Value() {
    // 24 random bits over 2^24 - 1 reaches both 0 and 1 exactly.
    constexpr std::uint64_t kSteps = (1u << 24) - 1;
    return static_cast<float>(Engine()() >> 40) / static_cast<float>(kSteps);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

}  // namespace engine
