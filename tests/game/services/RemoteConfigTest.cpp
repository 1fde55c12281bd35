// The remote switch with the game's own settings file: the three origins of a fetch and their
// log lines, what a damaged file falls back on, and the one switch of a run.

#include "game/services/RemoteConfigCtrl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PersistentDataPath.h"
#include "engine/core/Prefab.h"
#include "game/core/SettingsKeys.h"
#include "game/services/RemoteConfigFile.h"
#include "tests/support/HeadlessGame.h"

namespace game {
namespace {

namespace fs = std::filesystem;

class RemoteConfigTest : public testing::Test, protected testsupport::HeadlessGame {
  protected:
    RemoteConfigTest() {
        folder = fs::path(testing::TempDir()) /
                 ("remote-config-" +
                  std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        file = folder / RemoteConfigFile::kFileName;
    }
    ~RemoteConfigTest() override { fs::remove_all(folder); }

    void Write(const std::string& text) const { std::ofstream(file, std::ios::binary) << text; }

    /// A switch reading the file, as the start-up chain makes it.
    RemoteConfigCtrl* MakeSwitch() {
        RemoteConfigCtrl* made = nullptr;
        engine::Instantiate(engine::Prefab{"Switch", [&](engine::Transform*) {
                                               engine::GameObject* object =
                                                   engine::GameObject::Create("RemoteConfigCtrl");
                                               made = object->AddComponent<RemoteConfigCtrl>();
                                               made->remoteConfig =
                                                   std::make_unique<RemoteConfigFile>(file);
                                               return object;
                                           }});
        return made;
    }

    fs::path folder;
    fs::path file;
};

bool Logged(const engine::LogCapture& log, const std::string& message) {
    return std::ranges::count(log.Messages(), message) == 1;
}

/// The warnings logged, one string each.
std::vector<std::string> Warnings(const engine::LogCapture& log) {
    std::vector<std::string> found;
    for (const engine::LogEntry& entry : log.Entries())
        if (entry.level == engine::LogLevel::Warning) found.push_back(entry.message);
    return found;
}

constexpr const char* kRemote = "New settings loaded this session; update values accordingly.";
constexpr const char* kCached =
    "No settings loaded this session; using cached values from a previous session.";
constexpr const char* kDefault = "No settings loaded this session; using default values.";

TEST_F(RemoteConfigTest, EachOriginOfTheSettingsSaysSoAndTheSwitchTakesOnlyFreshValues) {
    struct Case {
        const char* what;
        std::optional<std::string> fileText;  ///< none: no file
        std::optional<std::string> kept;      ///< what an earlier run kept
        const char* originLine;
        bool allowed;
        const char* warningPart;  ///< in the one warning expected; nullptr: none
    };
    const Case cases[] = {
        {"no file", std::nullopt, std::nullopt, kDefault, false, nullptr},
        {"no file, a run kept some", std::nullopt, R"({"SetAdmobOn":true})", kDefault, false,
         nullptr},
        {"on", R"({"SetAdmobOn": true})", std::nullopt, kRemote, true, nullptr},
        {"off", R"({"SetAdmobOn": false, "other": 3})", std::nullopt, kRemote, false, nullptr},
        {"not set", "{}", std::nullopt, kRemote, false, nullptr},
        {"not a boolean", R"({"SetAdmobOn": "yes"})", std::nullopt, kRemote, false,
         "\"SetAdmobOn\""},
        {"not JSON", "{\"SetAdmobOn\": tru", std::nullopt, kDefault, false, "not valid JSON"},
        {"not an object, a run kept some", "[true]", R"({"SetAdmobOn":true})", kCached, false,
         "JSON array, not an object"},
        {"too big", std::string(RemoteConfigFile::kMaxFileBytes + 1, ' '), std::nullopt, kDefault,
         false, "remote-config.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store = engine::SettingsStore::OpenInMemory();
        engine::SettingsStore::SetCurrent(store.get());
        fs::remove(file);
        if (c.fileText) Write(*c.fileText);
        if (c.kept) keys::RemoteConfigCache.Set(*c.kept);

        engine::LogCapture log;
        RemoteConfigCtrl* remote = MakeSwitch();
        ASSERT_EQ(RemoteConfigCtrl::Instance, remote);
        EXPECT_TRUE(Logged(log, "RemoteConfigCtrl started"));
        EXPECT_TRUE(Logged(log, c.originLine));
        EXPECT_TRUE(Logged(log, c.allowed ? "allowAdmob: True" : "allowAdmob: False"));
        EXPECT_EQ(remote->AllowAdmob(), c.allowed);
        EXPECT_EQ(RemoteConfigCtrl::IsAdmobAllowed(), c.allowed);
        const std::vector<std::string> warnings = Warnings(log);
        if (c.warningPart) {
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_NE(warnings[0].find(c.warningPart), std::string::npos) << warnings[0];
        } else {
            EXPECT_TRUE(warnings.empty()) << warnings[0];
        }
        engine::Destroy(&remote->gameObject());
        engine.RunFrame(1.0f / 60.0f);
    }
}

TEST_F(RemoteConfigTest, AGoodFileIsKeptForALaterRunWhoseFileIsDamaged) {
    Write(R"({"SetAdmobOn": true})");
    RemoteConfigCtrl* first = MakeSwitch();
    EXPECT_TRUE(first->AllowAdmob());
    engine::Destroy(&first->gameObject());
    engine.RunFrame(1.0f / 60.0f);

    Write("{ damaged");
    engine::LogCapture log;
    RemoteConfigFile later(file);
    std::optional<ConfigOrigin> origin;
    later.Fetch([&](ConfigOrigin o) { origin = o; });
    EXPECT_EQ(origin, ConfigOrigin::Cached);
    EXPECT_TRUE(later.GetBool("SetAdmobOn", false)) << "the earlier run's values are readable";
    ASSERT_EQ(Warnings(log).size(), 1u);
    EXPECT_NE(Warnings(log)[0].find("the values of an earlier run apply"), std::string::npos);
    EXPECT_EQ(keys::RemoteConfigCache.Get(), R"({"SetAdmobOn":true})") << "not written over";
}

TEST_F(RemoteConfigTest, ASecondSwitchDestroysItselfAndTheFirstKeepsItsValue) {
    Write(R"({"SetAdmobOn": true})");
    RemoteConfigCtrl* first = MakeSwitch();
    ASSERT_TRUE(first->AllowAdmob());
    Write(R"({"SetAdmobOn": false})");
    engine::LogCapture log;
    RemoteConfigCtrl* copy = MakeSwitch();
    EXPECT_TRUE(copy->gameObject().isDestroyed());
    EXPECT_FALSE(Logged(log, "RemoteConfigCtrl started")) << "the copy fetches nothing";
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(RemoteConfigCtrl::Instance, first);
    EXPECT_TRUE(RemoteConfigCtrl::IsAdmobAllowed());
}

TEST_F(RemoteConfigTest, TheCommandLinesFileComesBeforeTheDataFolders) {
    engine::SetPersistentDataPath(folder);
    EXPECT_EQ(RemoteConfigFile::FileForThisRun(), folder / "remote-config.json");
    RemoteConfigFile::UseFile(folder / "other.json");
    EXPECT_EQ(RemoteConfigFile::FileForThisRun(), folder / "other.json");
    RemoteConfigFile::UseFile({});
    engine::SetPersistentDataPath({});
    EXPECT_EQ(RemoteConfigFile::FileForThisRun(), fs::path()) << "no file without a data folder";
}

}  // namespace
}  // namespace game
