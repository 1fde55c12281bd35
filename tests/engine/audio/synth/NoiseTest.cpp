#include "engine/audio/synth/Noise.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace engine::synth {
namespace {

/// How alike neighbouring samples are: 0 for white noise, near 1 for a slow signal.
double NeighbourCorrelation(const Samples& s) {
    double same = 0.0, energy = 0.0;
    for (size_t i = 1; i < s.size(); ++i) {
        same += static_cast<double>(s[i]) * s[i - 1];
        energy += static_cast<double>(s[i]) * s[i];
    }
    return same / energy;
}

struct ColorCase {
    NoiseColor color;
    double minCorrelation;
    double maxCorrelation;
};
class EveryColor : public testing::TestWithParam<ColorCase> {};

TEST_P(EveryColor, HasItsShareOfLowFrequenciesAndStaysInRange) {
    const ColorCase c = GetParam();
    const Samples s = Noise(c.color, 2.0, 7);
    const double correlation = NeighbourCorrelation(s);
    EXPECT_GE(correlation, c.minCorrelation);
    EXPECT_LE(correlation, c.maxCorrelation);
    double mean = 0.0;
    for (float x : s)
        mean += x;
    EXPECT_NEAR(mean / static_cast<double>(s.size()), 0.0, 0.1);
    EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](float x) { return std::abs(x) <= 1.0f; }));
    EXPECT_GT(*std::max_element(s.begin(), s.end()), 0.1f) << "audible";
}

INSTANTIATE_TEST_SUITE_P(Colors, EveryColor,
                         testing::Values(ColorCase{NoiseColor::White, -0.05, 0.05},
                                         ColorCase{NoiseColor::Pink, 0.4, 0.95},
                                         ColorCase{NoiseColor::Brown, 0.97, 1.0}));

TEST(Noise, SameSeedSameSoundOtherSeedOtherSound) {
    EXPECT_EQ(Noise(NoiseColor::Pink, 0.1, 3), Noise(NoiseColor::Pink, 0.1, 3));
    EXPECT_NE(Noise(NoiseColor::Pink, 0.1, 3), Noise(NoiseColor::Pink, 0.1, 4));
}

}  // namespace
}  // namespace engine::synth
