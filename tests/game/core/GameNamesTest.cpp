#include "game/core/GameNames.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace game {
namespace {

struct ModeIndexCase {
    std::string name;
    int index;
};

void PrintTo(const ModeIndexCase& c, std::ostream* os) {
    *os << '"' << c.name << "\" -> " << c.index;
}

class ModeIndexTest : public testing::TestWithParam<ModeIndexCase> {};

TEST_P(ModeIndexTest, MapsTheStoredNameToItsIndex) {
    EXPECT_EQ(ModeIndex(GetParam().name), GetParam().index);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ModeIndexTest,
    testing::Values(ModeIndexCase{"OneWayMode", 0}, ModeIndexCase{"TwoWayMode", 1},
                    ModeIndexCase{"PolicePursuitMode", 2}, ModeIndexCase{"TimeTrialMode", 3},
                    // Anything else rides as one-way traffic.
                    ModeIndexCase{"", 0}, ModeIndexCase{"twowaymode", 0},
                    ModeIndexCase{"TimeTrialMode ", 0}, ModeIndexCase{"Highway", 0}));

TEST(GameNamesTest, EachKindKnowsOnlyItsOwnNamesCaseSensitively) {
    EXPECT_TRUE(IsModeName("PolicePursuitMode"));
    EXPECT_FALSE(IsModeName("City"));
    EXPECT_TRUE(IsLocationName("Desert"));
    EXPECT_FALSE(IsLocationName("desert"));
    EXPECT_FALSE(IsLocationName(""));
    EXPECT_TRUE(IsMotorbikeName("HarleyDavidsonNR"));
    EXPECT_FALSE(IsMotorbikeName("SuzukiDR200S"));
}

TEST(GameNamesTest, MotorbikesAreInGarageOrderWithTheFreeBikeFirst) {
    ASSERT_EQ(kMotorbikeNames.size(), 4u);
    EXPECT_EQ(kMotorbikeNames.front(), "SUZUKIDR200S");
    EXPECT_EQ(kMotorbikeNames.back(), "HarleyDavidsonNR");
}

}  // namespace
}  // namespace game
