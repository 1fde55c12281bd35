#include "game/ride/BrokenScreens.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/hud/GameUIController.h"

namespace game {
namespace {

/// Share of the sprite's pixels with any cover, and whether any is fully covered.
struct Cover {
    float share = 0.0f;
    bool solid = false;
};

Cover CoverOf(const engine::ui::SpriteFrame& frame) {
    const engine::render::Texture& texture = *frame.texture;
    const int x0 = static_cast<int>(frame.uv.x * texture.width());
    const int y0 = static_cast<int>(frame.uv.y * texture.height());
    const int x1 = static_cast<int>(frame.uv.z * texture.width());
    const int y1 = static_cast<int>(frame.uv.w * texture.height());
    int covered = 0;
    Cover cover;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const std::uint32_t alpha =
                texture.pixels()[static_cast<size_t>(y * texture.width() + x)] >> 24;
            covered += alpha > 0 ? 1 : 0;
            cover.solid = cover.solid || alpha == 255;
        }
    }
    cover.share = static_cast<float>(covered) / static_cast<float>((x1 - x0) * (y1 - y0));
    return cover;
}

TEST(BrokenScreensTest, ThreeDifferentCrackedPanesThatLeaveTheViewMostlyClear) {
    engine::ui::SpriteAtlas atlas;
    AddBrokenScreenShapes(atlas);
    atlas.Build();
    std::vector<float> shares;
    for (const char* name : kBrokenScreenSprites) {
        const engine::ui::SpriteFrame* frame = atlas.Find(name);
        ASSERT_NE(frame, nullptr) << name;
        const Cover cover = CoverOf(*frame);
        EXPECT_TRUE(cover.solid) << name;
        EXPECT_GT(cover.share, 0.03f) << name;
        EXPECT_LT(cover.share, 0.3f) << name;
        shares.push_back(cover.share);
    }
    EXPECT_NE(shares[0], shares[1]);
    EXPECT_NE(shares[1], shares[2]);
}

TEST(BrokenScreensTest, TheHudGetsThemHiddenAcrossTheWholeScreen) {
    engine::Engine engine;
    engine::GameObject* hudObject = engine::GameObject::Create("GUI_CONTROLLER");
    GameUIController& hud = *hudObject->AddComponent<GameUIController>();
    AddBrokenScreens(*hudObject, hud);
    for (size_t i = 0; i < hud.brokenScreens.size(); ++i) {
        engine::GameObject* screen = hud.brokenScreens[i];
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->transform().parent(), &hudObject->transform());
        EXPECT_FALSE(screen->activeSelf());
        const auto* sprite = screen->GetComponent<engine::ui::Sprite>();
        EXPECT_EQ(sprite->spriteName, kBrokenScreenSprites[i]);
        EXPECT_EQ(sprite->anchor, engine::ui::Anchor::Stretch);
        EXPECT_FALSE(sprite->raycastTarget);
    }
}

}  // namespace
}  // namespace game
