#include "game/modes/FixedText.h"

#include <cmath>
#include <cstdio>

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(FixedTextTest, RoundsToTheDecimalsWithHalvesAwayFromZero) {
    struct Case {
        float value;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {0.0f, 0, "0"},      {98.5f, 0, "99"},       {99.5f, 0, "100"},   {99.49f, 0, "99"},
        {12.25f, 1, "12.3"}, {12.24f, 1, "12.2"},    {0.0721f, 1, "0.1"}, {7.0f, 1, "7.0"},
        {154.9f, 0, "155"},  {1234.5f, 1, "1234.5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FixedText(c.value, c.decimals), c.text) << c.value << " to " << c.decimals;
}

TEST(FixedTextTest, WritesWhatPrintfWritesOfTheRoundedValue) {
    // Negative values, a negative zero and the rounding's edges across many magnitudes.
    for (int decimals = 0; decimals <= 6; ++decimals) {
        const double scale = std::pow(10.0, decimals);
        for (int i = -3000; i <= 3000; ++i) {
            const float value = static_cast<float>(i) * 0.3751f * std::pow(1.7f, i % 23);
            char expected[64];
            std::snprintf(expected, sizeof expected, "%.*f", decimals,
                          std::round(static_cast<double>(value) * scale) / scale);
            ASSERT_EQ(FixedText(value, decimals), expected) << value << " to " << decimals;
        }
    }
    EXPECT_EQ(FixedText(-0.04f, 1), "-0.0");
    EXPECT_EQ(FixedText(-2.5f, 0), "-3");
}

}  // namespace
}  // namespace game
