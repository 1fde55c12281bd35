#include "game/core/SettingKey.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/store/SettingsStore.h"
#include "game/core/SettingsKeys.h"

namespace game {
namespace {

class SettingKeyTest : public testing::Test {
  protected:
    void SetUp() override { engine::SettingsStore::SetCurrent(store_.get()); }
    std::unique_ptr<engine::SettingsStore> store_ = engine::SettingsStore::OpenInMemory();
};

TEST_F(SettingKeyTest, MissingKeysReadTheirMissingValue) {
    EXPECT_FALSE(keys::TotalMoney.Exists());
    EXPECT_EQ(keys::TotalMoney.Get(), 0);
    EXPECT_EQ(keys::SoundVolSettings.Get(), 0.0f);
    EXPECT_EQ(keys::CurGamenMode.Get(), "");
    // The meat counter counts from 1 until its first write.
    EXPECT_EQ(keys::HundredsCount.Get(), 1);
}

TEST_F(SettingKeyTest, WritesGoToTheCurrentStoreUnderTheExactName) {
    keys::CurGamenMode.Set("TwoWayMode");
    keys::Distance.Set(812.5f);
    keys::HundredsCount.Set(0);

    EXPECT_EQ(store_->GetString("CurGamenMode"), "TwoWayMode");
    EXPECT_EQ(store_->GetFloat("Distance"), 812.5f);
    // A stored 0 is a value, not a missing key.
    EXPECT_EQ(keys::HundredsCount.Get(), 0);
}

TEST_F(SettingKeyTest, GetOrFallsBackOnlyWhileTheKeyIsMissing) {
    EXPECT_EQ(keys::MotorbikeName.GetOr("YamahaYZF750R"), "YamahaYZF750R");
    keys::MotorbikeName.Set("");
    EXPECT_EQ(keys::MotorbikeName.GetOr("YamahaYZF750R"), "");
}

TEST_F(SettingKeyTest, AnExplicitStoreLeavesTheCurrentOneAlone) {
    auto other = engine::SettingsStore::OpenInMemory();
    keys::CloseOvertakes.Set(3, *other);
    EXPECT_EQ(keys::CloseOvertakes.Get(*other), 3);
    EXPECT_FALSE(keys::CloseOvertakes.Exists());
}

TEST_F(SettingKeyTest, ItemAndAchievementKeysJoinTheirPartsInDecimal) {
    EXPECT_EQ(keys::StoreItemBoughtKey(1042).name(), "1042isBought");
    EXPECT_EQ(keys::StoreItemUnitsKey(7).name(), "7unitsBought");
    EXPECT_EQ(keys::AchievementKey("Speed Demon", 12).name(), "Speed Demon12");
    EXPECT_EQ(keys::StoreItemBoughtKey(5).Get(), 0);
}

TEST_F(SettingKeyTest, FirstRunValuesFillOnlyWhatIsMissing) {
    keys::TotalMoney.Set(0);
    keys::MusicSettings.Set(0.25f);
    keys::WriteMissingFirstRunValues();
    EXPECT_EQ(keys::TotalMoney.Get(), 0) << "a spent purse stays spent";
    EXPECT_EQ(keys::MusicSettings.Get(), 0.25f);
    EXPECT_EQ(keys::SoundVolSettings.Get(), 1.0f);
    EXPECT_EQ(keys::GraphicsSettings.Get(), 1);
    EXPECT_EQ(keys::IsSuzukiDR200SAlreadyBought.Get(), 1);
}

}  // namespace
}  // namespace game
