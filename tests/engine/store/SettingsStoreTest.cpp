// The rules every reader of the store relies on, on the in-memory store (the file-backed
// store shares them; SettingsDatabaseTest checks that they survive the file).

#include "engine/store/SettingsStore.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace engine {
namespace {

TEST(SettingsStoreTest, MissingKeyReadsZeroOrEmptyForEveryType) {
    auto store = SettingsStore::OpenInMemory();
    EXPECT_EQ(store->GetInt("TotalMoney"), 0);
    EXPECT_EQ(store->GetFloat("MusicSettings"), 0.0f);
    EXPECT_EQ(store->GetString("MotorbikeName"), "");
    EXPECT_FALSE(store->HasKey("TotalMoney"));
    EXPECT_TRUE(store->All().empty());
}

struct TypeRuleCase {
    const char* name;
    std::function<void(SettingsStore&)> write;
    int expectedInt;
    float expectedFloat;
    const char* expectedString;
};

TEST(SettingsStoreTest, KeyHoldsOnlyTheTypeLastWritten) {
    const TypeRuleCase cases[] = {
        {"int", [](SettingsStore& s) { s.SetInt("Key", 7); }, 7, 0.0f, ""},
        {"float", [](SettingsStore& s) { s.SetFloat("Key", 2.5f); }, 0, 2.5f, ""},
        {"numeric string is not parsed", [](SettingsStore& s) { s.SetString("Key", "7"); }, 0, 0.0f,
         "7"},
        {"int overwritten",
         [](SettingsStore& s) {
             s.SetInt("Key", 7);
             s.SetInt("Key", -3);
         },
         -3, 0.0f, ""},
        {"int then float",
         [](SettingsStore& s) {
             s.SetInt("Key", 7);
             s.SetFloat("Key", 2.5f);
         },
         0, 2.5f, ""},
        {"float then string",
         [](SettingsStore& s) {
             s.SetFloat("Key", 2.5f);
             s.SetString("Key", "City");
         },
         0, 0.0f, "City"},
        {"string then int",
         [](SettingsStore& s) {
             s.SetString("Key", "City");
             s.SetInt("Key", 1);
         },
         1, 0.0f, ""},
        {"empty string is still a string",
         [](SettingsStore& s) {
             s.SetInt("Key", 7);
             s.SetString("Key", "");
         },
         0, 0.0f, ""},
    };
    for (const TypeRuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto store = SettingsStore::OpenInMemory();
        c.write(*store);
        EXPECT_TRUE(store->HasKey("Key"));
        EXPECT_EQ(store->GetInt("Key"), c.expectedInt);
        EXPECT_EQ(store->GetFloat("Key"), c.expectedFloat);
        EXPECT_EQ(store->GetString("Key"), c.expectedString);
        EXPECT_EQ(store->All().size(), 1u);
    }
}

TEST(SettingsStoreTest, KeysAreCaseSensitive) {
    auto store = SettingsStore::OpenInMemory();
    store->SetInt("CurScore", 120);
    EXPECT_FALSE(store->HasKey("curscore"));
    EXPECT_FALSE(store->HasKey("CURSCORE"));
    EXPECT_EQ(store->GetInt("Curscore"), 0);
    store->SetInt("curscore", 5);
    EXPECT_EQ(store->GetInt("CurScore"), 120);
}

TEST(SettingsStoreTest, AllListsEveryKeySortedWithItsType) {
    auto store = SettingsStore::OpenInMemory();
    store->SetString("MotorbikeName", "BMW1100R");
    store->SetFloat("Distance", 812.5f);
    store->SetInt("TotalMoney", 3500);
    store->SetInt("Distance", 3);

    const auto entries = store->All();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].key, "Distance");
    EXPECT_EQ(entries[0].GetType(), SettingsStore::Type::Int);
    EXPECT_EQ(std::get<int>(entries[0].value), 3);
    EXPECT_EQ(entries[1].key, "MotorbikeName");
    EXPECT_EQ(entries[1].GetType(), SettingsStore::Type::String);
    EXPECT_EQ(std::get<std::string>(entries[1].value), "BMW1100R");
    EXPECT_EQ(entries[2].key, "TotalMoney");
    EXPECT_EQ(entries[2].GetType(), SettingsStore::Type::Int);
    EXPECT_EQ(std::get<int>(entries[2].value), 3500);
}

TEST(SettingsStoreTest, DestroyedStoreStopsBeingCurrent) {
    auto store = SettingsStore::OpenInMemory();
    SettingsStore::SetCurrent(store.get());
    SettingsStore::Current().SetInt("TotalMoney", 10);
    EXPECT_EQ(store->GetInt("TotalMoney"), 10);

    store.reset();
    EXPECT_THROW(SettingsStore::Current(), std::logic_error);
}

}  // namespace
}  // namespace engine
