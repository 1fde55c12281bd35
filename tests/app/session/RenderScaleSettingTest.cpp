#include <gtest/gtest.h>

#include <optional>

#include "app/session/RenderScaleSetting.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "game/core/SettingsKeys.h"

namespace tiltride {
namespace {

TEST(RenderScaleSetting, StoredValuesGiveTheirScaleAndStrayOnesTheNearestWithAWarning) {
    const struct {
        std::optional<int> stored;
        int scale;
        bool warned;
    } cases[] = {
        {std::nullopt, 0, false}, {0, 0, false},  {50, 50, false}, {75, 75, false},
        {100, 100, false},        {30, 50, true}, {-1, 50, true},  {250, 100, true},
    };
    for (const auto& c : cases) {
        auto store = engine::SettingsStore::OpenInMemory();
        if (c.stored) game::keys::RenderScale.Set(*c.stored, *store);
        engine::LogCapture log;
        EXPECT_EQ(StoredRenderScale(*store), c.scale) << "stored " << c.stored.value_or(-999);
        EXPECT_EQ(log.Messages(engine::LogLevel::Warning).size(), c.warned ? 1u : 0u)
            << "stored " << c.stored.value_or(-999);
        if (c.stored) {
            EXPECT_EQ(game::keys::RenderScale.Get(*store), *c.stored) << "kept as stored";
        }
    }
}

}  // namespace
}  // namespace tiltride
