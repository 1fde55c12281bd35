// The remembered window: what the store keeps between runs and what a bad stored value
// turns into.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <ostream>
#include <string>

#include "app/session/WindowMemory.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"

namespace engine::render {
void PrintTo(const WindowPlacement& p, std::ostream* out) {
    *out << p.size.x << "x" << p.size.y;
    if (p.position) *out << " at " << p.position->x << "," << p.position->y;
    *out << (p.fullScreen ? " full screen" : " windowed");
}
}  // namespace engine::render

namespace tiltride {
namespace {

using engine::SettingsStore;
using engine::render::WindowPlacement;

WindowPlacement Defaults() {
    WindowPlacement defaults;
    defaults.size = {1280, 720};
    return defaults;
}

void Store(SettingsStore& store, const char* key, const SettingsStore::Value& value) {
    if (const int* number = std::get_if<int>(&value))
        store.SetInt(key, *number);
    else if (const float* number = std::get_if<float>(&value))
        store.SetFloat(key, *number);
    else
        store.SetString(key, std::get<std::string>(value));
}

TEST(WindowMemory, APlacementComesBackFromTheStoreFileOfTheLastRun) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("tiltride-window-" + std::to_string(getpid())) /
                                       "settings.db";
    WindowPlacement left;
    left.size = {900, 500};
    left.position = glm::ivec2(-1500, 40);  // on a display left of the main one
    left.fullScreen = true;
    {
        auto store = SettingsStore::Open(file);
        RememberWindow(*store, left);
    }
    engine::LogCapture log;
    auto store = SettingsStore::Open(file);
    EXPECT_EQ(RememberedWindow(*store, Defaults()), left);
    EXPECT_TRUE(log.Messages(engine::LogLevel::Warning).empty());
    store.reset();
    std::filesystem::remove_all(file.parent_path());
}

TEST(WindowMemory, NothingStoredOpensTheDefaultWindowCentred) {
    auto store = SettingsStore::OpenInMemory();
    engine::LogCapture log;
    EXPECT_EQ(RememberedWindow(*store, Defaults()), Defaults());
    EXPECT_TRUE(log.Messages().empty());
}

TEST(WindowMemory, APlacementWithoutPositionKeepsTheStoredOne) {
    // A run that stayed full screen never learnt where its window would be.
    auto store = SettingsStore::OpenInMemory();
    store->SetInt(kWindowXKey, 300);
    store->SetInt(kWindowYKey, 200);
    WindowPlacement fullScreen;
    fullScreen.fullScreen = true;
    RememberWindow(*store, fullScreen);
    EXPECT_EQ(RememberedWindow(*store, Defaults()).position, glm::ivec2(300, 200));
}

TEST(WindowMemory, ABadStoredValueFallsBackToTheDefaultAndSaysSo) {
    struct Case {
        const char* key;
        SettingsStore::Value value;
        WindowPlacement expected;
        std::string warning;
    };
    // Every case starts from a good stored window of 800 x 600 at 10, 20, not full screen.
    WindowPlacement good;
    good.size = {800, 600};
    good.position = glm::ivec2(10, 20);
    auto with = [good](auto change) {
        WindowPlacement placement = good;
        change(placement);
        return placement;
    };
    const Case cases[] = {
        {kWindowWidthKey, 0, with([](auto& p) { p.size.x = 1280; }),
         "Stored \"DesktopWindowWidth\" is 0, not a window side from 1 to 16384: using 1280"},
        {kWindowHeightKey, 20000, with([](auto& p) { p.size.y = 720; }),
         "Stored \"DesktopWindowHeight\" is 20000, not a window side from 1 to 16384: using 720"},
        {kWindowWidthKey, std::string("wide"), with([](auto& p) { p.size.x = 1280; }),
         "Stored \"DesktopWindowWidth\" is \"wide\", not a window side from 1 to 16384: using "
         "1280"},
        {kWindowXKey, 12.5f, with([](auto& p) { p.position.reset(); }),
         "Stored \"DesktopWindowX\" is 12.500000 (a float), not a position on the desktop: "
         "centring the window"},
        {kWindowYKey, 2000000000, with([](auto& p) { p.position.reset(); }),
         "Stored \"DesktopWindowY\" is 2000000000, not a position on the desktop: centring the "
         "window"},
        {kFullScreenKey, 2, good,
         "Stored \"DesktopFullScreen\" is 2, not 0 or 1: opening a window"},
    };
    for (const Case& c : cases) {
        auto store = SettingsStore::OpenInMemory();
        RememberWindow(*store, good);
        Store(*store, c.key, c.value);
        engine::LogCapture log;
        EXPECT_EQ(RememberedWindow(*store, Defaults()), c.expected) << c.warning;
        EXPECT_EQ(log.Messages(engine::LogLevel::Warning), std::vector<std::string>{c.warning});
    }
}

}  // namespace
}  // namespace tiltride
