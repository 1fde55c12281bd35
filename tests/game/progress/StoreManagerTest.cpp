// The item store: purchases against its own balance "MoneyAvailable", the per-item keys, the
// consumable items' units, and the refusals that change nothing and only speak in the log.

#include "game/progress/StoreManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "game/core/SettingsKeys.h"
#include "game/progress/StoreTest.h"
#include "tests/support/HeadlessGame.h"

namespace game {
namespace {

constexpr int kHelmet = 7;    ///< bought once, priced 50
constexpr int kNitro = 100;   ///< consumable, 3 units at most, 20 each
constexpr int kUnknown = 42;  ///< no item has it

StoreObject Item(const char* name, int id, float price, float maxUnits = 0.0f) {
    StoreObject item;
    item.Name = name;
    item.ObjectId = id;
    item.price = price;
    item.ExhaustibleType = maxUnits > 0.0f;
    item.MaxUnitPurchase = maxUnits;
    return item;
}

class StoreManagerTest : public testing::Test, protected testsupport::HeadlessGame {
  protected:
    StoreManagerTest() : HeadlessGame({.input = false, .physics = false}) {
        shop = engine::GameObject::Create("Store");
        shop->AddComponent<engine::AudioSource>()->playOnAwake = false;
        store = shop->AddComponent<StoreManager>();
        store->BuySound = buySound;
        store->Items.push_back(Item("Helmet", kHelmet, 50.0f));
        store->Items.push_back(Item("Nitro", kNitro, 20.0f, 3.0f));
    }

    void Open(float balance) {
        keys::MoneyAvailable.Set(balance);
        engine.RunFrame(1.0f / 60.0f);
    }

    int Bought(int id) const { return keys::StoreItemBoughtKey(id).Get(); }
    int Units(int id) const { return keys::StoreItemUnitsKey(id).Get(); }
    int BuySounds() const { return audio->PlayCount(*buySound); }

    std::shared_ptr<engine::AudioClip> buySound =
        engine::AudioClip::Create("Buy", std::vector<float>(441, 0.1f), 44100);
    engine::GameObject* shop = nullptr;
    StoreManager* store = nullptr;
    engine::LogCapture log;
};

TEST_F(StoreManagerTest, StartWritesTheKeysOfNewItemsOnly) {
    keys::StoreItemBoughtKey(kHelmet).Set(1);  // bought in an earlier session
    Open(0.0f);
    EXPECT_EQ(Bought(kHelmet), 1);
    EXPECT_TRUE(keys::StoreItemBoughtKey(kNitro).Exists());
    EXPECT_EQ(Bought(kNitro), 0);
    EXPECT_TRUE(keys::StoreItemUnitsKey(kNitro).Exists()) << "a consumable item counts units";
    EXPECT_FALSE(keys::StoreItemUnitsKey(kHelmet).Exists());
    EXPECT_EQ(std::ranges::count(log.Messages(), "New store item entry created in Prefs"), 1);
}

TEST_F(StoreManagerTest, AnItemCostsItsPriceFromTheStoresOwnBalance) {
    struct Case {
        float balance;
        bool bought;
        float left;
        const char* message;
    };
    for (const Case& c : {Case{50.0f, true, 0.0f, "Bought an item. Available money is 0"},
                          Case{80.5f, true, 30.5f, "Bought an item. Available money is 30.5"},
                          Case{49.5f, false, 49.5f, "Sorry no money"}}) {
        SCOPED_TRACE(c.balance);
        keys::StoreItemBoughtKey(kHelmet).Set(0);
        keys::TotalMoney.Set(9000);
        Open(c.balance);
        log.Clear();
        audio->ClearHistory();
        store->BuyItem(kHelmet);
        EXPECT_EQ(store->GetItemDetailisBought(kHelmet), c.bought);
        EXPECT_FLOAT_EQ(store->MoneyAvailable(), c.left);
        EXPECT_TRUE(log.Contains(c.message));
        EXPECT_EQ(BuySounds(), c.bought ? 1 : 0);
        EXPECT_EQ(keys::TotalMoney.Get(), 9000) << "the player's money is not the store's";
    }
}

TEST_F(StoreManagerTest, AnItemOwnedIsNotSoldAgain) {
    Open(500.0f);
    store->BuyItem(kHelmet);
    log.Clear();
    store->BuyItem(kHelmet);
    EXPECT_FLOAT_EQ(store->MoneyAvailable(), 450.0f);
    EXPECT_TRUE(log.Contains("Attempt to Buy already bought Item!"));
}

TEST_F(StoreManagerTest, AConsumableItemFillsUpUnitByUnitAndAUseMakesRoomAgain) {
    Open(100.0f);
    for (int unit = 1; unit <= 3; ++unit) {
        store->BuyItem(kNitro);
        EXPECT_EQ(Units(kNitro), unit);
        EXPECT_EQ(Bought(kNitro), unit == 3 ? 1 : 0) << "owned only when full";
    }
    EXPECT_FLOAT_EQ(store->MoneyAvailable(), 40.0f);
    log.Clear();
    store->BuyItem(kNitro);
    EXPECT_TRUE(log.Contains("Attempt to Buy already bought Item!"));
    EXPECT_EQ(Units(kNitro), 3);

    store->UseExhaustibleItem(kNitro);
    EXPECT_EQ(Units(kNitro), 2);
    EXPECT_EQ(Bought(kNitro), 0);
    EXPECT_FALSE(store->GetItemDetailisBought(kNitro));
    store->BuyItem(kNitro);
    EXPECT_EQ(Units(kNitro), 3);
    EXPECT_FLOAT_EQ(store->MoneyAvailable(), 20.0f);
}

TEST_F(StoreManagerTest, AConsumableItemTheBalanceCannotCoverIsRefusedSilently) {
    Open(19.0f);
    log.Clear();
    store->BuyItem(kNitro);
    EXPECT_EQ(Units(kNitro), 0);
    EXPECT_FLOAT_EQ(store->MoneyAvailable(), 19.0f);
    EXPECT_TRUE(log.Messages().empty());
    EXPECT_EQ(BuySounds(), 0);
}

TEST_F(StoreManagerTest, WithNothingEverCreditedOnlyFreeItemsSell) {
    store->Items.push_back(Item("Sticker", 8, 0.0f));
    engine.RunFrame(1.0f / 60.0f);  // "MoneyAvailable" never written: 0.0
    store->BuyItem(kHelmet);
    store->BuyItem(8);
    EXPECT_FALSE(store->GetItemDetailisBought(kHelmet));
    EXPECT_TRUE(store->GetItemDetailisBought(8));
    EXPECT_FLOAT_EQ(store->MoneyAvailable(), 0.0f);
}

TEST_F(StoreManagerTest, UsingAnEmptyItemChangesNothing) {
    Open(0.0f);
    log.Clear();
    store->UseExhaustibleItem(kNitro);
    EXPECT_EQ(Units(kNitro), 0);
    EXPECT_EQ(Bought(kNitro), 0);
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"No items left to buy"});
}

TEST_F(StoreManagerTest, AnUnknownIdIsReportedAndGivesNothing) {
    Open(100.0f);
    log.Clear();
    int index = 5;
    EXPECT_FALSE(store->GetItemDetailisBought(kUnknown, index));
    EXPECT_EQ(index, 5) << "the caller's index is left as it was";
    EXPECT_EQ(store->ExhaustibleUnitsBought(kUnknown), 0);
    store->BuyItem(kUnknown);
    store->UseExhaustibleItem(kUnknown);
    EXPECT_EQ(std::ranges::count(log.Messages(), "Wrong ObjectId passed as argument"), 4);
    EXPECT_TRUE(log.Contains("No items left to buy"));
    EXPECT_FLOAT_EQ(store->MoneyAvailable(), 100.0f);
    store->GetItemDetailisBought(kNitro, index);
    EXPECT_EQ(index, 1) << "a known id gives its place in the list";
}

TEST_F(StoreManagerTest, TheWidgetsFollowTheKeysWhileUpdateUIIsSet) {
    auto* balance = engine::GameObject::Create("Balance")->AddComponent<engine::ui::Label>();
    engine::GameObject* helmetWidget = engine::GameObject::Create("HelmetBuy");
    auto* units = engine::GameObject::Create("NitroUnits")->AddComponent<engine::ui::Label>();
    store->AvaiableMoney = balance;
    store->Items[0].UI = helmetWidget;
    store->Items[1].AvailableUnits = units;
    store->UpdateUI = true;
    Open(70.5f);
    EXPECT_EQ(balance->text, "70.5");
    EXPECT_TRUE(helmetWidget->activeSelf());
    store->BuyItem(kHelmet);
    store->BuyItem(kNitro);
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(balance->text, "0.5");
    EXPECT_FALSE(helmetWidget->activeSelf()) << "an owned item's buy widget goes";
    EXPECT_EQ(units->text, "1");
}

TEST_F(StoreManagerTest, StoreTestUsesAUnitOfItem100AtItsStart) {
    keys::StoreItemBoughtKey(kNitro).Set(1);
    keys::StoreItemUnitsKey(kNitro).Set(3);
    auto* check = engine::GameObject::Create("StoreTest")->AddComponent<StoreTest>();
    check->StoreManagerScript = store;
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(Units(kNitro), 2);
    EXPECT_EQ(Bought(kNitro), 0);
}

}  // namespace
}  // namespace game
