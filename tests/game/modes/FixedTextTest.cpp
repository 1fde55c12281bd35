#include "game/modes/FixedText.h"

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

}  // namespace
}  // namespace game
