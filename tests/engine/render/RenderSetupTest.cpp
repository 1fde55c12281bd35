#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSetup.h"

namespace engine::render {
namespace {

TEST(RenderSetup, WindowSizeReadsWidthByHeight) {
    const struct {
        const char* text;
        std::optional<glm::ivec2> size;
    } cases[] = {
        {"1280x720", glm::ivec2(1280, 720)},
        {"800X600", glm::ivec2(800, 600)},
        {"1280", std::nullopt},
        {"x720", std::nullopt},
        {"1280x", std::nullopt},
        {"0x720", std::nullopt},
        {"1280x720x2", std::nullopt},
        {"-5x10", std::nullopt},
        {"99999x720", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseWindowSize(c.text), c.size) << c.text;
}

TEST(RenderSetup, HeadlessGivesTheNullRendererAndRefusesScreenshots) {
    RenderOptions options;
    options.headless = true;
    std::string error;
    auto renderer = CreateRenderer(options, error);
    EXPECT_NE(dynamic_cast<NullRenderer*>(renderer.get()), nullptr);

    options.screenshotFile = "shot.png";
    EXPECT_EQ(CreateRenderer(options, error), nullptr);
    EXPECT_EQ(error, "A screenshot needs a window; it cannot be taken in a headless run");
}

}  // namespace
}  // namespace engine::render
