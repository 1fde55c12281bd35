// Partly filled sprites and bars: the drawn rect and its texture window shrink together
// in the fill direction.

#include "engine/ui/Fill.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/SpriteAtlas.h"

namespace engine::ui {
namespace {

TEST(FillTest, RectAndTextureWindowShrinkInTheFillDirection) {
    struct Case {
        FillDirection direction;
        float amount;
        glm::vec2 min, max;
        glm::vec4 uv;
    };
    const Case cases[] = {
        {FillDirection::Horizontal, 1.0f, {100, 200}, {300, 300}, {0.2f, 0.4f, 0.6f, 0.8f}},
        {FillDirection::Horizontal, 0.25f, {100, 200}, {150, 300}, {0.2f, 0.4f, 0.3f, 0.8f}},
        {FillDirection::Horizontal, 1.5f, {100, 200}, {300, 300}, {0.2f, 0.4f, 0.6f, 0.8f}},
        {FillDirection::Horizontal, -1.0f, {100, 200}, {100, 300}, {0.2f, 0.4f, 0.2f, 0.8f}},
        {FillDirection::Vertical, 0.25f, {100, 275}, {300, 300}, {0.2f, 0.7f, 0.6f, 0.8f}},
        {FillDirection::Vertical, 0.0f, {100, 300}, {300, 300}, {0.2f, 0.8f, 0.6f, 0.8f}},
    };
    render::CanvasRect rect;
    rect.min = {100, 200};
    rect.max = {300, 300};
    rect.uv = {0.2f, 0.4f, 0.6f, 0.8f};
    for (const Case& c : cases) {
        const render::CanvasRect filled = FillRect(rect, c.amount, c.direction);
        const auto label = testing::Message()
                           << static_cast<int>(c.direction) << " at " << c.amount;
        EXPECT_EQ(filled.min, c.min) << label;
        EXPECT_EQ(filled.max, c.max) << label;
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(filled.uv[i], c.uv[i], 1e-6f) << label << " uv " << i;
    }
}

using SpriteDrawTest = UiFixture;

TEST_F(SpriteDrawTest, FilledSpriteShowsPartOfItsAtlasCell) {
    SpriteAtlas& atlas = SpriteAtlas::Current();
    atlas.AddStandardShapes();
    atlas.Build();
    const SpriteFrame* circle = atlas.Find("circle");
    ASSERT_NE(circle, nullptr);

    Sprite* gauge = MakeSprite("Gauge", {0, 0}, {200, 100});
    gauge->spriteName = "circle";
    gauge->fillAmount = 0.5f;
    Sprite* empty = MakeSprite("Empty", {0, 0}, {200, 100});
    empty->fillAmount = 0.0f;
    RunFrame();

    const auto commands = render::Canvas::Current().commands();
    ASSERT_EQ(commands.size(), 1u);  // nothing of the empty one
    EXPECT_EQ(commands[0].rect.texture, circle->texture);
    EXPECT_EQ(commands[0].rect.max, glm::vec2(100, 100));
    EXPECT_FLOAT_EQ(commands[0].rect.uv.z, (circle->uv.x + circle->uv.z) / 2);
}

TEST_F(SpriteDrawTest, ProgressBarDrawsItsBackgroundWholeAndItsValueFilled) {
    auto* bar = GameObject::Create("Nitro", &root->transform())->AddComponent<ProgressBar>();
    bar->anchor = Anchor::TopLeft;
    bar->size = {400, 20};
    bar->value = 0.75f;
    bar->fillDirection = FillDirection::Horizontal;
    bar->color = {0, 1, 0, 1};
    RunFrame();

    const auto commands = render::Canvas::Current().commands();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].rect.max, glm::vec2(400, 20));
    EXPECT_EQ(commands[0].rect.color, bar->backgroundColor);
    EXPECT_EQ(commands[1].rect.max, glm::vec2(300, 20));
    EXPECT_EQ(commands[1].rect.color, glm::vec4(0, 1, 0, 1));
}

}  // namespace
}  // namespace engine::ui
