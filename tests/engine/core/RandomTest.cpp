#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"

using engine::Random;

namespace {

TEST(Random, WholeRangeExcludesUpperBoundRealRangeIncludesBoth) {
    Random::Seed(3);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(3, 8));
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6, 7}));
    EXPECT_EQ(Random::Range(5, 5), 5);
    for (int i = 0; i < 2000; ++i) {
        const float f = Random::Range(10.0f, 20.0f);
        ASSERT_GE(f, 10.0f);
        ASSERT_LE(f, 20.0f);
    }
}

TEST(Random, SameSeedSameSequence) {
    Random::Seed(42);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(Random::Range(0, 1000));
    Random::Seed(42);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Range(0, 1000), first[i]);
}

}  // namespace
