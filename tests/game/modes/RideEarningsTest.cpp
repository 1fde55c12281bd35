// What a ride pays on the game-over screen, line by line, and how the counting animation
// steps up to it.

#include "game/modes/RideEarnings.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace game {
namespace {

TEST(RideEarningsTest, EachLinePaysItsRateRoundedHalfToEven) {
    struct Case {
        const char* what;
        RideTotals ride;
        RideEarnings money;
    };
    const Case cases[] = {
        // 123.4 + 75 + 15.75 + 24: the oncoming lane's 15.75 rounds up to 16.
        {"a ride", {1234, 5000.0f, 10.5f, 3, 0.0f}, {75, 16, 24, 0, 238}},
        {"nothing", {}, {0, 0, 0, 0, 0}},
        // Exact halves go to the even neighbour: 122.5 -> 122, 123.5 -> 124, 1.5 -> 2, 4.5 -> 4.
        {"score 1225", {1225, 0.0f, 0.0f, 0, 0.0f}, {0, 0, 0, 0, 122}},
        {"score 1235", {1235, 0.0f, 0.0f, 0, 0.0f}, {0, 0, 0, 0, 124}},
        {"distance 100", {0, 100.0f, 0.0f, 0, 0.0f}, {2, 0, 0, 0, 2}},
        {"distance 300", {0, 300.0f, 0.0f, 0, 0.0f}, {4, 0, 0, 0, 4}},
        {"oncoming 1 s", {0, 0.0f, 1.0f, 0, 0.0f}, {0, 2, 0, 0, 2}},
        {"oncoming 3 s", {0, 0.0f, 3.0f, 0, 0.0f}, {0, 4, 0, 0, 4}},
        {"pursuit 0.5 s", {0, 0.0f, 0.0f, 0, 0.5f}, {0, 0, 0, 2, 2}},
        {"pursuit 12.4 s", {0, 0.0f, 0.0f, 0, 12.4f}, {0, 0, 0, 37, 37}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RideEarnings money = EarningsOf(c.ride);
        EXPECT_EQ(money.distanceMoney, c.money.distanceMoney);
        EXPECT_EQ(money.oppositeDirectionTimeMoney, c.money.oppositeDirectionTimeMoney);
        EXPECT_EQ(money.closeOvertakesMoney, c.money.closeOvertakesMoney);
        EXPECT_EQ(money.policePursuitTimeMoney, c.money.policePursuitTimeMoney);
        EXPECT_EQ(money.totalMoney, c.money.totalMoney);
    }
}

TEST(RideEarningsTest, AnAbsurdRidePaysTheMostTheKeyHoldsRatherThanWrapping) {
    const RideEarnings money = EarningsOf({INT_MAX, 1e30f, 1e30f, INT_MAX, 1e30f});
    EXPECT_EQ(money.totalMoney, INT_MAX);
    EXPECT_EQ(money.closeOvertakesMoney, INT_MAX);
}

/// What the money label shows after each tick, counting up to total.
std::vector<int> CountUp(int total) {
    std::vector<int> shown;
    int left = total;
    do {
        left = MoneyLeftAfterTick(left);
        shown.push_back(total - left);
    } while (left > 0);
    return shown;
}

TEST(RideEarningsTest, TheCountingGoesInBigStepsFirstAndLandsExactly) {
    const std::vector<int> shown = CountUp(2300);
    ASSERT_EQ(shown.size(), 31u);
    EXPECT_EQ(std::vector<int>(shown.begin(), shown.begin() + 3),
              (std::vector<int>{800, 1100, 1400}));
    EXPECT_EQ(shown[22], 2200) << "then by 40";
    EXPECT_EQ(shown[28], 2290) << "then by 15";
    EXPECT_EQ(shown.back(), 2300) << "then by 5";
    EXPECT_EQ(CountUp(3), (std::vector<int>{3})) << "never below nothing left";
    EXPECT_EQ(CountUp(21), (std::vector<int>{15, 20, 21}));
}

}  // namespace
}  // namespace game
