// Unlocking a location for money: the price is taken once, only from the price up, and only
// while the location is locked.
#include "game/progress/LocationUnlocks.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/store/SettingsStore.h"
#include "game/core/SettingsKeys.h"

namespace game {
namespace {

TEST(LocationUnlocksTest, TakesThePriceOnceFromThePriceUp) {
    struct Case {
        const char* name;
        void (*unlock)();
        const IntKey& flag;
        std::optional<int> flagBefore;  ///< none: missing
        int moneyBefore;
        int flagAfter;
        int moneyAfter;
    };
    const Case cases[] = {
        {"city at exactly its price", UnlockCityMode, keys::IsCityUnlocked, std::nullopt, 12000, 1,
         0},
        {"city one short", UnlockCityMode, keys::IsCityUnlocked, std::nullopt, 11999, 0, 11999},
        {"city with more", UnlockCityMode, keys::IsCityUnlocked, 0, 20000, 1, 8000},
        {"city already open", UnlockCityMode, keys::IsCityUnlocked, 1, 50000, 1, 50000},
        // A flag of 2 shows the city locked and keeps it from being chosen; buying it mends
        // the flag instead of leaving the player stuck.
        {"city holding 2", UnlockCityMode, keys::IsCityUnlocked, 2, 12000, 1, 0},
        {"city holding 2, too little money", UnlockCityMode, keys::IsCityUnlocked, 2, 11999, 2,
         11999},
        {"desert at exactly its price", UnlockDesertMode, keys::IsDesertUnlocked, 0, 10000, 1, 0},
        {"desert one short", UnlockDesertMode, keys::IsDesertUnlocked, 0, 9999, 0, 9999},
        {"desert already open", UnlockDesertMode, keys::IsDesertUnlocked, 1, 10000, 1, 10000},
    };
    for (const Case& c : cases) {
        auto store = engine::SettingsStore::OpenInMemory();
        engine::SettingsStore::SetCurrent(store.get());
        if (c.flagBefore) c.flag.Set(*c.flagBefore);
        keys::TotalMoney.Set(c.moneyBefore);
        c.unlock();
        EXPECT_EQ(c.flag.Get(), c.flagAfter) << c.name;
        EXPECT_EQ(keys::TotalMoney.Get(), c.moneyAfter) << c.name;
        c.unlock();
        EXPECT_EQ(keys::TotalMoney.Get(), c.moneyAfter)
            << c.name << ": a second press takes nothing";
    }
}

}  // namespace
}  // namespace game
