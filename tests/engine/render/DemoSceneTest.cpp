// The demo scene's screenshot, checked region by region: the sky at the top, the road in
// the lower middle, the title's letters. When a check fails the picture stays in the temp
// folder for a person to look at. Needs a display or SDL's offscreen video; skipped when
// neither gives a GL 3.3 context.
#define STB_IMAGE_IMPLEMENTATION
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include <stb_image.h>
#include <unistd.h>

#include "app/demo/DemoScene.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderSetup.h"

namespace {

struct Image {
    int width = 0, height = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> pixels{nullptr, stbi_image_free};

    const unsigned char* At(int x, int y) const {
        return pixels.get() +
               (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
    }
    /// Share of the pixels in [x0, x1) x [y0, y1) that pass the test.
    template <class Test>
    float Share(int x0, int y0, int x1, int y1, Test test) const {
        int hits = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const unsigned char* p = At(x, y);
                hits += test(p[0], p[1], p[2]) ? 1 : 0;
            }
        }
        return static_cast<float>(hits) / static_cast<float>((x1 - x0) * (y1 - y0));
    }
};

TEST(DemoScene, ScreenshotShowsSkyRoadAndTitle) {
    // One file per process: CTest may run this on two displays at once.
    const std::string file = (std::filesystem::temp_directory_path() /
                              ("tiltride-demo-scene-" + std::to_string(getpid()) + ".png"))
                                 .string();
    std::filesystem::remove(file);
    engine::Engine engine;
    engine::render::RenderOptions options;
    options.screenshotFile = file;
    options.screenshotAt = 1.0f;
    std::string error;
    auto renderer = engine::render::CreateRenderer(options, error);
    if (!renderer) {
        // No display skips; a display whose driver rejects our shaders is a failure.
        ASSERT_EQ(error.find("shaders"), std::string::npos) << error;
        GTEST_SKIP() << "no GL 3.3 window here: " << error;
    }
    engine.SetRenderer(std::move(renderer));
    demo::RegisterDemoScene();
    engine.LoadSceneNow(demo::kDemoSceneName);
    engine.RunFrames(300);
    ASSERT_TRUE(engine.quitRequested());

    Image image;
    int channels = 0;
    image.pixels.reset(stbi_load(file.c_str(), &image.width, &image.height, &channels, 3));
    ASSERT_TRUE(image.pixels) << "cannot read " << file;
    ASSERT_EQ(image.width, 1280);
    ASSERT_EQ(image.height, 720);

    const auto sky = [](int r, int g, int b) { return b > 170 && b > r + 40 && g > r; };
    EXPECT_GT(image.Share(20, 5, 300, 40, sky), 0.95f) << "sky at the top left";
    EXPECT_GT(image.Share(1000, 5, 1260, 40, sky), 0.95f) << "sky at the top right";

    const auto asphalt = [](int r, int g, int b) {
        return r > 50 && r < 170 && std::abs(r - g) < 16 && b >= g && b - g < 24;
    };
    EXPECT_GT(image.Share(600, 640, 680, 700, asphalt), 0.95f) << "road in the lower middle";

    // The title: white letters over the sky, neither missing nor a solid block.
    const auto white = [](int r, int g, int b) { return r > 225 && g > 225 && b > 225; };
    const float letters = image.Share(480, 30, 800, 90, white);
    EXPECT_GT(letters, 0.15f) << "title letters";
    EXPECT_LT(letters, 0.7f) << "title letters";
    EXPECT_GT(image.Share(480, 30, 800, 90, sky), 0.2f) << "sky between the letters";

    if (HasFailure())
        std::cout << "The demo scene's screenshot: " << file << "\n";
    else
        std::filesystem::remove(file);
}

}  // namespace
