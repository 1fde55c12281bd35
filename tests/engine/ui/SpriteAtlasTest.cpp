// The sprite atlas built again for a few new sprites: the earlier ones keep their pictures,
// drawn once, a replaced shape is drawn anew, and the atlas tells whether a build is due.

#include "engine/ui/SpriteAtlas.h"

#include <gtest/gtest.h>

#include "engine/render/Texture.h"

namespace engine::ui {
namespace {

/// The alpha of the atlas pixel at (x, y) of a sprite's cell.
int AlphaIn(const SpriteFrame& frame, int x, int y) {
    const render::Texture& texture = *frame.texture;
    const int left = static_cast<int>(frame.uv.x * static_cast<float>(texture.width()) + 0.5f);
    const int top = static_cast<int>(frame.uv.y * static_cast<float>(texture.height()) + 0.5f);
    const std::uint32_t pixel =
        texture.pixels()[static_cast<size_t>((top + y) * texture.width() + left + x)];
    return static_cast<int>(pixel >> 24);
}

TEST(SpriteAtlasTest, ARebuildKeepsEachPictureAndDrawsOnlyWhatIsNew) {
    SpriteAtlas atlas;
    int halfDrawn = 0;
    atlas.AddShape("test_left_half", {8, 4}, [&](glm::vec2 p) {
        ++halfDrawn;
        return p.x < 0.5f ? 1.0f : 0.0f;
    });
    atlas.Build();
    const int onceDrawn = halfDrawn;
    ASSERT_GT(onceDrawn, 0);

    atlas.AddShape("test_wide_bar", {900, 3}, [](glm::vec2) { return 1.0f; });  // a new row
    atlas.Build();
    EXPECT_EQ(halfDrawn, onceDrawn) << "drawn once, kept since";
    const SpriteFrame* half = atlas.Find("test_left_half");
    ASSERT_NE(half, nullptr);
    for (int y = 0; y < 4; ++y) {
        EXPECT_EQ(AlphaIn(*half, 0, y), 255);
        EXPECT_EQ(AlphaIn(*half, 3, y), 255);
        EXPECT_EQ(AlphaIn(*half, 4, y), 0);
        EXPECT_EQ(AlphaIn(*half, 7, y), 0);
    }
    EXPECT_EQ(AlphaIn(*atlas.Find("test_wide_bar"), 899, 2), 255);

    ASSERT_TRUE(atlas.IsBuilt());
    atlas.AddShape("test_left_half", {8, 4}, [](glm::vec2 p) { return p.x >= 0.5f ? 1.0f : 0.0f; });
    EXPECT_FALSE(atlas.IsBuilt()) << "a replaced shape waits for the next build";
    atlas.Build();
    EXPECT_TRUE(atlas.IsBuilt());
    half = atlas.Find("test_left_half");
    EXPECT_EQ(AlphaIn(*half, 0, 0), 0) << "a replaced shape is drawn anew";
    EXPECT_EQ(AlphaIn(*half, 7, 0), 255);
}

}  // namespace
}  // namespace engine::ui
