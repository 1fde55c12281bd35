#include "game/modes/FixedText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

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

// The text is printf's "%.*f" of the value rounded halves away from zero, whichever way it
// is worked out: signs (a small negative rounds to "-0"), every decimal count, huge and
// non-finite values.
TEST(FixedTextTest, PrintsWhatPrintfPrintsOfTheRoundedValue) {
    const auto printed = [](float value, int decimals) {
        const double scale = std::pow(10.0, decimals);
        char text[400];
        std::snprintf(text, sizeof text, "%.*f", decimals,
                      std::round(static_cast<double>(value) * scale) / scale);
        return std::string(text);
    };
    std::vector<float> values{0.0f,
                              -0.0f,
                              -0.04f,
                              -0.4f,
                              -12.25f,
                              -2.5f,
                              0.05f,
                              9.95f,
                              99999.95f,
                              1e9f,
                              -3e12f,
                              1e20f,
                              std::numeric_limits<float>::max(),
                              std::numeric_limits<float>::infinity(),
                              -std::numeric_limits<float>::infinity(),
                              std::numeric_limits<float>::quiet_NaN()};
    std::mt19937 random(7);
    std::uniform_real_distribution<float> hud(-500.0f, 500.0f);
    std::uniform_real_distribution<float> exponent(-8.0f, 16.0f);
    for (int i = 0; i < 2000; ++i) {
        values.push_back(hud(random));
        values.push_back(std::pow(10.0f, exponent(random)) * (i % 2 ? 1.0f : -1.0f));
    }
    // The rounding's edges across many magnitudes.
    for (int i = -3000; i <= 3000; ++i)
        values.push_back(static_cast<float>(i) * 0.3751f * std::pow(1.7f, i % 23));
    for (const float value : values) {
        for (int decimals = -1; decimals <= 8; ++decimals)
            ASSERT_EQ(FixedText(value, decimals), printed(value, decimals))
                << value << " to " << decimals;
    }
}

}  // namespace
}  // namespace game
