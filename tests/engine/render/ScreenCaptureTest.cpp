// The share button's picture: asked for by the game, taken by the windowed renderer once the
// next frame is drawn, and written once.

#include "engine/render/ScreenCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/render/GlRenderer.h"

namespace engine::render {
namespace {

std::filesystem::path TempPicture() {
    return std::filesystem::temp_directory_path() /
           ("tiltride-capture-" + std::to_string(getpid()) + ".png");
}

bool IsPng(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    char magic[8] = {};
    in.read(magic, sizeof magic);
    return in && std::string(magic + 1, 3) == "PNG";
}

TEST(GlRendererScreenCaptureTest, TheNextDrawnFrameIsWrittenOnceAndAnswered) {
    RenderOptions options;
    options.width = 320;
    options.height = 180;
    std::string error;
    Engine engine;
    auto created = GlRenderer::Create(options, error);
    if (!created) GTEST_SKIP() << "no GL 3.3 window here: " << error;
    engine.SetRenderer(std::move(created));
    ASSERT_TRUE(ScreenCapture::Available());

    const std::filesystem::path path = TempPicture();
    std::filesystem::remove(path);
    int answers = 0;
    bool written = false;
    ScreenCapture::Request(path.string(), [&](bool ok) {
        ++answers;
        written = ok;
    });
    EXPECT_TRUE(ScreenCapture::Pending());
    EXPECT_FALSE(std::filesystem::exists(path)) << "nothing before a frame is drawn";
    engine.RunFrame(1.0f / 60.0f);
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(written);
    EXPECT_FALSE(ScreenCapture::Pending());
    EXPECT_TRUE(IsPng(path));
    std::filesystem::remove(path);

    ScreenCapture::Request(path.string(), [&](bool) { ++answers; });
    ScreenCapture::Cancel();
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(answers, 1) << "a cancelled request goes unanswered";
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace engine::render
