// The money rules: a purchase needs at least its price and takes exactly it; earnings are added
// and never wrap round into debt.

#include "game/progress/Money.h"

#include <gtest/gtest.h>

#include <limits>

#include "game/core/SettingsKeys.h"
#include "tests/support/HeadlessGame.h"

namespace game {
namespace {

class MoneyTest : public testing::Test, protected testsupport::HeadlessGame {
  protected:
    MoneyTest() : HeadlessGame({.input = false, .physics = false, .audio = false}) {}
};

TEST_F(MoneyTest, APurchaseNeedsAtLeastItsPrice) {
    struct Case {
        int balance;
        int price;
        bool bought;
        int left;
    };
    for (const Case& c :
         {Case{1499, money::kContinuePrice, false, 1499},
          Case{1500, money::kContinuePrice, true, 0}, Case{9999, money::kDesertPrice, false, 9999},
          Case{10000, money::kDesertPrice, true, 0}, Case{11999, money::kCityPrice, false, 11999},
          Case{20000, 9000, true, 11000}}) {
        SCOPED_TRACE(testing::Message() << c.balance << " for " << c.price);
        keys::TotalMoney.Set(c.balance);
        EXPECT_EQ(money::CanAfford(c.price), c.bought);
        EXPECT_EQ(money::Spend(c.price), c.bought);
        EXPECT_EQ(money::Balance(), c.left);
    }
}

TEST_F(MoneyTest, EarningsAddUpAndStopAtTheLargestAmountTheKeyHolds) {
    EXPECT_FALSE(money::Spend(1)) << "no key: no money";
    money::Credit(238);
    EXPECT_EQ(money::Balance(), 238);
    money::Credit(-50);
    EXPECT_EQ(money::Balance(), 238) << "a ride never takes money";
    money::Credit(std::numeric_limits<int>::max());
    EXPECT_EQ(money::Balance(), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace game
