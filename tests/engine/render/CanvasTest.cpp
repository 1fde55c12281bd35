#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Canvas.h"
#include "engine/render/NullRenderer.h"

namespace engine::render {
namespace {

struct MappingCase {
    glm::vec2 window;
    float density;
    glm::vec2 point;
    glm::vec2 expected;
};

TEST(Canvas, WindowPointsMapToVirtualPixels) {
    // The renderer keeps the virtual height at 720 and the width at the window's aspect.
    const MappingCase cases[] = {
        {{1280, 720}, 1.0f, {640, 360}, {640, 360}},
        {{2560, 1440}, 2.0f, {640, 360}, {640, 360}},  // high density: points are half pixels
        {{1560, 720}, 1.0f, {1560, 0}, {1560, 0}},     // a wide phone keeps the right edge
        {{640, 360}, 1.0f, {320, 360}, {640, 720}},
    };
    for (const MappingCase& c : cases) {
        Canvas canvas;
        canvas.SetWindowSize(c.window);
        canvas.SetVirtualSize(
            {Canvas::kVirtualHeight * c.window.x / c.window.y, Canvas::kVirtualHeight});
        canvas.SetPixelDensity(c.density);
        const glm::vec2 v = canvas.WindowToVirtual(c.point);
        EXPECT_NEAR(v.x, c.expected.x, 0.01f);
        EXPECT_NEAR(v.y, c.expected.y, 0.01f);
    }
}

TEST(Canvas, MeasureTextScalesWithSizeAndLines) {
    Canvas canvas;
    const glm::vec2 small = canvas.MeasureText("SCORE 1200", 24.0f);
    const glm::vec2 big = canvas.MeasureText("SCORE 1200", 48.0f);
    EXPECT_GT(small.x, 24.0f * 4);
    EXPECT_FLOAT_EQ(small.y, 24.0f);
    EXPECT_NEAR(big.x, small.x * 2.0f, 0.01f);
    EXPECT_GT(canvas.MeasureText("SCORE 1200", 24.0f, /*bold=*/true).x, small.x);

    const glm::vec2 twoLines = canvas.MeasureText("SCORE\n1200", 24.0f);
    EXPECT_FLOAT_EQ(twoLines.y, 48.0f);
    EXPECT_NEAR(twoLines.x, canvas.MeasureText("SCORE", 24.0f).x, 0.01f);
    EXPECT_EQ(canvas.MeasureText("", 24.0f), glm::vec2(0.0f));
}

TEST(Canvas, MeasureTextReadsUtf8) {
    Canvas canvas;
    // One code point, not the two bytes of its UTF-8 form.
    EXPECT_NEAR(canvas.MeasureText("\xC3\xA9", 24.0f).x, canvas.MeasureText("e", 24.0f).x, 0.5f);
}

TEST(Canvas, CommandsOfAFrameComeInOrderAndClearEmptiesThem) {
    Canvas canvas;
    canvas.DrawRect({{0, 0}, {10, 10}});
    canvas.DrawText({"120", {5, 5}, 64.0f});
    ASSERT_EQ(canvas.commands().size(), 2u);
    EXPECT_EQ(canvas.commands()[0].kind, CanvasCommand::Kind::Rect);
    EXPECT_EQ(canvas.commands()[1].text.text, "120");
    canvas.Clear();
    EXPECT_TRUE(canvas.commands().empty());
    // A reused slot carries nothing over from the last frame.
    canvas.DrawText({"7", {1, 1}, 24.0f, glm::vec4(1), TextAlign::Right, true});
    ASSERT_EQ(canvas.commands().size(), 1u);
    EXPECT_EQ(canvas.commands()[0].text.text, "7");
    EXPECT_EQ(canvas.commands()[0].text.size, 24.0f);
    EXPECT_TRUE(canvas.commands()[0].text.bold);
}

/// Draws one rect a frame, as a widget does.
struct Badge : Component {
    void LateUpdate() override { Canvas::Current().DrawRect({{0, 0}, {float(++frames), 10}}); }
    int frames = 0;
};

TEST(Canvas, HoldsTheLatestFramesDrawingAfterTheFrame) {
    Engine engine;
    engine.SetRenderer(std::make_unique<NullRenderer>());
    Canvas::Current().Clear();
    GameObject::Create("Badge")->AddComponent<Badge>();
    engine.RunFrames(3);
    const auto commands = Canvas::Current().commands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].rect.max.x, 3.0f);
}

TEST(Canvas, AFrameInWhichNothingDrewIsToldFromTheFrameThatDrew) {
    // The renderer draws only this frame's commands: a scene just loaded has not drawn yet, and
    // the last scene's commands point at textures it may have freed.
    Engine engine;
    engine.SetRenderer(std::make_unique<NullRenderer>());
    Canvas::Current().Clear();
    GameObject* badge = GameObject::Create("Badge");
    badge->AddComponent<Badge>();
    engine.RunFrames(2);
    EXPECT_TRUE(Canvas::Current().DrawnIn(Time::frameCount()));
    Destroy(badge);
    engine.RunFrames(2);
    EXPECT_FALSE(Canvas::Current().DrawnIn(Time::frameCount()));
    EXPECT_FALSE(Canvas::Current().commands().empty());
}

}  // namespace
}  // namespace engine::render
