// The low-end switch: a decoration goes at the low graphics setting only.

#include "game/services/DisableOnLowEndDevice.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "game/core/SettingsKeys.h"
#include "tests/support/HeadlessGame.h"

namespace game {
namespace {

class DisableOnLowEndDeviceTest : public testing::Test, protected testsupport::HeadlessGame {};

TEST_F(DisableOnLowEndDeviceTest, ADecorationGoesAtTheLowSettingOnly) {
    struct Case {
        std::optional<int> graphics;  ///< none: never set
        bool shown;
    };
    for (const Case& c : {Case{0, false}, Case{1, true}, Case{2, true}, Case{std::nullopt, true}}) {
        SCOPED_TRACE(c.graphics ? *c.graphics : -1);
        store = engine::SettingsStore::OpenInMemory();
        engine::SettingsStore::SetCurrent(store.get());
        if (c.graphics) keys::GraphicsSettings.Set(*c.graphics);
        engine::GameObject* tree = engine::GameObject::Create("Tree");
        tree->AddComponent<DisableOnLowEndDevice>();
        engine::GameObject* plain = engine::GameObject::Create("Rock");
        engine.RunFrame(1.0f / 60.0f);
        EXPECT_EQ(tree->activeSelf(), c.shown);
        EXPECT_TRUE(plain->activeSelf()) << "only what carries the switch";
        engine::Destroy(tree);
        engine::Destroy(plain);
        engine.RunFrame(1.0f / 60.0f);
    }
}

}  // namespace
}  // namespace game
