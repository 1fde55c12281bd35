// The remembered window from the outside: tiltride opened on a display of its own, as a
// player starts it again and again. The display has no window manager unless a test starts
// one, so windows open exactly where and as large as asked.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "app/session/WindowMemory.h"
#include "engine/store/SettingsStore.h"
#include "tests/app/session/CommandOutput.h"
#include "tests/app/session/VirtualDisplay.h"

namespace tiltride {
namespace {

namespace fs = std::filesystem;
using engine::SettingsStore;

constexpr glm::ivec2 kDisplay{1024, 768};

struct Stored {
    int width, height;
    std::optional<glm::ivec2> position;
    int fullScreen;
    bool operator==(const Stored&) const = default;
};

void PrintTo(const Stored& s, std::ostream* out) {
    *out << s.width << "x" << s.height;
    if (s.position) *out << " at " << s.position->x << "," << s.position->y;
    *out << " full screen " << s.fullScreen;
}

class RememberedWindowRun : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        display_ = std::make_unique<testing::VirtualDisplay>(std::to_string(kDisplay.x) + "x" +
                                                             std::to_string(kDisplay.y) + "x24");
    }
    static void TearDownTestSuite() { display_.reset(); }

    void SetUp() override {
        if (!display_->ok()) GTEST_SKIP() << "no Xvfb to open a window on";
        dir_ = fs::temp_directory_path() /
               ("tiltride-window-run-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path StoreFile() const { return dir_ / "data" / "settings.db"; }

    void Seed(const Stored& s) const {
        auto store = SettingsStore::Open(StoreFile());
        store->SetInt(kWindowWidthKey, s.width);
        store->SetInt(kWindowHeightKey, s.height);
        if (s.position) {
            store->SetInt(kWindowXKey, s.position->x);
            store->SetInt(kWindowYKey, s.position->y);
        }
        store->SetInt(kFullScreenKey, s.fullScreen);
    }

    Stored Remembered() const {
        auto store = SettingsStore::Open(StoreFile());
        std::optional<glm::ivec2> position;
        if (store->HasKey(kWindowXKey))
            position = glm::ivec2(store->GetInt(kWindowXKey), store->GetInt(kWindowYKey));
        return {store->GetInt(kWindowWidthKey), store->GetInt(kWindowHeightKey), position,
                store->GetInt(kFullScreenKey)};
    }

    /// Starts the game in a window, takes a screenshot a moment in and ends; returns what it
    /// printed.
    std::string Ride(const std::string& arguments = "") const {
        const std::string command = "DISPLAY=" + display_->name() + " SDL_VIDEODRIVER=x11 " +
                                    TILTRIDE_EXE + " --data-dir " + (dir_ / "data").string() +
                                    " --screenshot " + Screenshot() + " --screenshot-at 0.2 " +
                                    arguments + " 2>&1";
        const testing::CommandOutput run = testing::RunCommand(command);
        EXPECT_EQ(run.exitCode, 0) << run.text;
        return run.text;
    }
    std::string Screenshot() const { return (dir_ / "shot.png").string(); }

    /// The size of the window the screenshot was taken of, from the PNG's header.
    glm::ivec2 ScreenshotSize() const {
        std::ifstream png(Screenshot(), std::ios::binary);
        unsigned char header[24] = {};
        png.read(reinterpret_cast<char*>(header), sizeof header);
        auto word = [&](int at) {
            return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) |
                   header[at + 3];
        };
        return {word(16), word(20)};
    }

    static std::unique_ptr<testing::VirtualDisplay> display_;
    fs::path dir_;
};

std::unique_ptr<testing::VirtualDisplay> RememberedWindowRun::display_;

TEST_F(RememberedWindowRun, TheFirstRunLeavesItsWindowForTheNext) {
    Ride();
    EXPECT_EQ(ScreenshotSize(), glm::ivec2(1280, 720));
    // Centred on the display, so the corner lies (1280 - 1024) / 2 left of it.
    EXPECT_EQ(Remembered(), (Stored{1280, 720, glm::ivec2(-128, 24), 0}));
}

TEST_F(RememberedWindowRun, TheWindowOpensAsItWasLeft) {
    const Stored left{640, 360, glm::ivec2(30, 40), 0};
    Seed(left);
    Ride();
    EXPECT_EQ(ScreenshotSize(), glm::ivec2(640, 360));
    EXPECT_EQ(Remembered(), left);
}

TEST_F(RememberedWindowRun, FullScreenFillsTheDisplayAndKeepsTheWindowForLater) {
    const Stored left{640, 360, glm::ivec2(30, 40), 1};
    Seed(left);
    Ride();
    EXPECT_EQ(ScreenshotSize(), kDisplay);
    EXPECT_EQ(Remembered(), left);  // not the display's size
}

TEST_F(RememberedWindowRun, TheWindowOptionWinsForOneRunAndForgetsNothing) {
    const Stored left{640, 360, glm::ivec2(30, 40), 1};
    Seed(left);
    Ride("--window 320x200");
    EXPECT_EQ(ScreenshotSize(), glm::ivec2(320, 200));
    EXPECT_EQ(Remembered(), left);
}

TEST_F(RememberedWindowRun, ABadStoredSizeOpensTheDefaultAndIsMended) {
    Seed({640, 360, glm::ivec2(30, 40), 0});
    SettingsStore::Open(StoreFile())->SetString(kWindowWidthKey, "wide");
    const std::string output = Ride();
    EXPECT_NE(output.find("Stored \"DesktopWindowWidth\" is \"wide\", not a window side from 1 "
                          "to 16384: using 1280"),
              std::string::npos)
        << output;
    EXPECT_EQ(ScreenshotSize(), glm::ivec2(1280, 360));
    EXPECT_EQ(Remembered(), (Stored{1280, 360, glm::ivec2(30, 40), 0}));
}

TEST_F(RememberedWindowRun, AWindowLeftOnADisplayThatIsGoneOpensCentred) {
    Seed({640, 360, glm::ivec2(5000, 5000), 0});
    const std::string output = Ride();
    EXPECT_NE(output.find("The window position 5000,5000 is off every display: the window "
                          "opens centred"),
              std::string::npos)
        << output;
    EXPECT_EQ(Remembered(), (Stored{640, 360, glm::ivec2(192, 204), 0}));
}

TEST_F(RememberedWindowRun, UnderAWindowManagerTheWindowStaysWhereItWasLeft) {
    // The manager puts the frame's corner where the window asks to open; the title bar
    // above the picture must not push the window further down at each start.
    if (!display_->StartWindowManager()) GTEST_SKIP() << "no window manager to start";
    const Stored left{640, 360, glm::ivec2(100, 100), 0};
    Seed(left);
    for (int run = 1; run <= 2; ++run) {
        Ride();
        EXPECT_EQ(Remembered(), left) << "after run " << run;
    }
}

}  // namespace
}  // namespace tiltride
