// The Controls page on a real GL window: one picture with a capture in progress (the popup
// over the steering column, its slot lit) and one with a key shared by two actions (both slots
// red). Each is checked region by region and kept in the test's folder for a person to look
// at. Skipped where there is no GL 3.3 window (run under xvfb-run by
// controls_panel_on_virtual_display).
#define STB_IMAGE_IMPLEMENTATION
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <stb_image.h>

#include "ControlsPanelScene.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSetup.h"
#include "engine/ui/Widget.h"

namespace game::content {
namespace {

struct Picture {
    int width = 0, height = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> pixels{nullptr, stbi_image_free};

    /// Share of the pixels inside the widget's rect (shrunk by a margin) that pass the test.
    template <class Test>
    float Share(const engine::ui::Rect& r, Test test, int margin = 6) const {
        int hits = 0, all = 0;
        for (int y = static_cast<int>(r.min.y) + margin; y < static_cast<int>(r.max.y) - margin;
             ++y) {
            for (int x = static_cast<int>(r.min.x) + margin; x < static_cast<int>(r.max.x) - margin;
                 ++x) {
                const unsigned char* p =
                    pixels.get() +
                    (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) *
                        3;
                hits += test(p[0], p[1], p[2]) ? 1 : 0;
                ++all;
            }
        }
        return all ? static_cast<float>(hits) / static_cast<float>(all) : 0.0f;
    }
};

engine::ui::Rect RectOf(const char* name) {
    return engine::GameObject::Find(name)->GetComponent<engine::ui::Widget>()->rect();
}

const auto kRed = [](int r, int g, int b) { return r > 150 && g < 80 && b < 80; };
const auto kOrange = [](int r, int g, int b) { return r > 170 && g > 100 && g < 200 && b < 90; };
const auto kSlotGrey = [](int r, int g, int b) { return r < 80 && g < 90 && b < 110 && b > r; };

class ControlsPanelPictureTest : public testing::Test {
  protected:
    /// Opens a window that takes its picture at `at` seconds; false when there is none here.
    bool OpenWindow(const std::string& name, float at) {
        file = (std::filesystem::current_path() / name).string();
        std::filesystem::remove(file);
        engine::render::RenderOptions options;
        options.screenshotFile = file;
        options.screenshotAt = at;
        std::string error;
        auto renderer = engine::render::CreateRenderer(options, error);
        if (!renderer) {
            skipped = error;
            return false;
        }
        scene.engine->SetRenderer(std::move(renderer));
        return true;
    }
    void Read() {
        int channels = 0;
        picture.pixels.reset(
            stbi_load(file.c_str(), &picture.width, &picture.height, &channels, 3));
        ASSERT_TRUE(picture.pixels) << "cannot read " << file;
        ASSERT_EQ(picture.width, 1280);
        ASSERT_EQ(picture.height, 720);
    }

    ControlsPanelScene scene;
    std::string file, skipped;
    Picture picture;
};

TEST_F(ControlsPanelPictureTest, ACaptureInProgressShowsItsPopupAndLightsItsSlot) {
    if (!OpenWindow("controls-capture.png", 1.0f)) GTEST_SKIP() << skipped;
    scene.Play(ControlsPanelScene::Click("Binding_Horn_2", 0.2));
    scene.RunFrames(120);
    ASSERT_TRUE(scene.engine->quitRequested()) << "the picture was taken";
    Read();
    EXPECT_GT(picture.Share(RectOf("Binding_Horn_2"), kOrange), 0.6f) << "the slot waiting";
    EXPECT_GT(picture.Share(RectOf("Binding_Throttle_1"), kSlotGrey), 0.6f)
        << "the table stays in view beside the popup";
    const auto popup = [](int r, int g, int b) { return r < 60 && g < 60 && b > 40 && b < 90; };
    EXPECT_GT(picture.Share(RectOf("CapturePopup"), popup, 30), 0.5f) << "the popup's box";
}

TEST_F(ControlsPanelPictureTest, AKeySharedByTwoActionsIsRedOnBoth) {
    if (!OpenWindow("controls-conflict.png", 1.2f)) GTEST_SKIP() << skipped;
    scene.Play(ControlsPanelScene::Click("Binding_Horn_2", 0.2) +
               ControlsPanelScene::Key("Space", 0.5));
    scene.RunFrames(120);
    ASSERT_TRUE(scene.engine->quitRequested());
    Read();
    EXPECT_GT(picture.Share(RectOf("Binding_Horn_2"), kRed), 0.6f);
    EXPECT_GT(picture.Share(RectOf("Binding_Wheelie_1"), kRed), 0.6f);
    EXPECT_GT(picture.Share(RectOf("Binding_Horn_1"), kSlotGrey), 0.6f) << "H is the horn's alone";
}

}  // namespace
}  // namespace game::content
