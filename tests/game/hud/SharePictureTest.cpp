// Where the share button's picture goes: the player's pictures folder as the desktop names it,
// else ~/Pictures, else the game's data folder; and never over an earlier picture.

#include "game/hud/SharePicture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <unistd.h>

namespace game {
namespace {

namespace fs = std::filesystem;

/// Sets an environment variable for the test's life and puts the old value back.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

class SharePictureTest : public testing::Test {
  protected:
    SharePictureTest() {
        root = fs::temp_directory_path() / ("tiltride-share-" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "data");
        fs::create_directories(root / "xdg");
        fs::create_directories(root / "home" / "Pictures");
        fs::create_directories(root / "bare-home");
    }
    ~SharePictureTest() override { fs::remove_all(root); }

    fs::path root;
};

TEST_F(SharePictureTest, TheFirstFolderThatIsThereTakesThePicture) {
    struct Case {
        const char* what;
        std::optional<std::string> xdg;
        std::optional<std::string> home;
        fs::path expected;
    };
    const Case cases[] = {
        {"the desktop's pictures folder", (root / "xdg").string(), (root / "home").string(),
         root / "xdg"},
        {"no such folder: ~/Pictures", (root / "missing").string(), (root / "home").string(),
         root / "home" / "Pictures"},
        {"set but empty", std::string(), (root / "home").string(), root / "home" / "Pictures"},
        {"no pictures anywhere: the data folder", std::nullopt, (root / "bare-home").string(),
         root / "data"},
        {"no home at all", std::nullopt, std::nullopt, root / "data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScopedEnv xdg("XDG_PICTURES_DIR", c.xdg);
        const ScopedEnv home("HOME", c.home);
        EXPECT_EQ(SharePicturesFolder(root / "data"), c.expected);
    }
}

TEST_F(SharePictureTest, ANewPictureNeverReplacesAnEarlierOne) {
    std::tm at{};
    at.tm_year = 2025 - 1900;
    at.tm_mon = 6;
    at.tm_mday = 4;
    at.tm_hour = 9;
    at.tm_min = 5;
    at.tm_sec = 7;
    const fs::path first = NewSharePicturePath(root, at);
    EXPECT_EQ(first, root / "tiltride-20250704-090507.png");
    std::ofstream(first) << "taken";
    const fs::path second = NewSharePicturePath(root, at);
    EXPECT_EQ(second, root / "tiltride-20250704-090507-2.png");
    std::ofstream(second) << "taken";
    EXPECT_EQ(NewSharePicturePath(root, at), root / "tiltride-20250704-090507-3.png");
}

}  // namespace
}  // namespace game
