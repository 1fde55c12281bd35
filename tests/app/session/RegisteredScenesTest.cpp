// Every scene the program registers, built from the game's own content and run headless for a
// few seconds as `tiltride --headless` runs it (from a data folder of its own, starting there
// as `--scene` starts), under every mode, motorbike and location: an
// object renamed, a tag or a component left off a template stops the run here with the
// configuration fault's message (who asked, for what, in which scene), as it would stop the
// game on a player's phone.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/session/CommandLine.h"
#include "app/session/GameRegistration.h"
#include "app/session/RunLoop.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/PersistentDataPath.h"
#include "engine/core/Random.h"
#include "engine/store/SettingsStore.h"
#include "game/core/GameNames.h"
#include "game/menu/RideChoices.h"
#include "game/scenes/GameScene.h"

namespace tiltride {
namespace {

constexpr double kSeconds = 3.0;

struct Choices {
    std::string_view mode;
    std::string_view location;
    std::string_view bike;
};

/// Every mode with every motorbike, the locations taken in turn: each choice shapes the scene
/// (the mode its traffic and controllers, the bike its rider and HUD, the location its road).
std::vector<Choices> EveryChoice() {
    std::vector<Choices> all;
    for (std::string_view mode : game::kModeNames) {
        for (std::string_view bike : game::kMotorbikeNames) {
            const std::string_view location =
                game::kLocationNames[all.size() % game::kLocationNames.size()];
            all.push_back({mode, location, bike});
        }
    }
    return all;
}

/// The scene run as the program runs it, from a fresh store with these choices; the errors
/// it logged.
std::vector<std::string> RunScene(const std::string& scene, const Choices& choices) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tiltride-scenes-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    engine::SetPersistentDataPath(folder);
    auto store = engine::SettingsStore::OpenInMemory();
    engine::SettingsStore::SetCurrent(store.get());
    std::string error;
    EXPECT_TRUE(game::ApplyRideChoices(std::string(choices.mode), std::string(choices.location),
                                       std::string(choices.bike), error))
        << error;
    engine::Random::Seed(1);
    engine::LogCapture log;
    {
        CommandLine options;
        options.headless = true;
        options.seconds = kSeconds;
        engine::Engine runtime;
        RunLoop loop(runtime, options);
        EXPECT_EQ(loop.Prepare(error), 0) << error;
        RegisterScenes();
        LoadStartScene(runtime, scene);
        loop.Run();
    }
    engine::SettingsStore::SetCurrent(nullptr);
    engine::SetPersistentDataPath({});
    std::filesystem::remove_all(folder);
    return log.Messages(engine::LogLevel::Error);
}

std::vector<std::string> RegisteredScenes() {
    engine::Engine runtime;
    RegisterScenes();
    return runtime.RegisteredSceneNames();
}

TEST(RegisteredScenes, EachRunsUnderEveryChoiceWithoutAnError) {
    const std::vector<std::string> scenes = RegisteredScenes();
    ASSERT_NE(std::find(scenes.begin(), scenes.end(), game::kGameSceneName), scenes.end());
    for (const std::string& scene : scenes) {
        for (const Choices& choices : EveryChoice()) {
            SCOPED_TRACE(scene + " " + std::string(choices.mode) + " " +
                         std::string(choices.location) + " " + std::string(choices.bike));
            EXPECT_EQ(RunScene(scene, choices), std::vector<std::string>{});
        }
    }
}

}  // namespace
}  // namespace tiltride
