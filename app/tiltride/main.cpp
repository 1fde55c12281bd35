// tiltride: the game, in a window or headless.

#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>

#include "app/session/CommandLine.h"
#include "app/session/GameRegistration.h"
#include "app/session/RunLoop.h"
#include "app/session/StopSignals.h"
#include "app/tiltride/DataFolder.h"
#include "app/tiltride/RunReport.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/PersistentDataPath.h"
#include "engine/core/Random.h"
#include "engine/store/SettingsStore.h"
#include "game/autopilot/AutopilotDirector.h"
#include "game/autopilot/AutopilotLog.h"
#include "game/content/services/ServiceObjects.h"
#include "game/core/SettingsKeys.h"
#include "game/menu/RideChoices.h"
#include "game/scenes/GameScene.h"
#include "game/services/RemoteConfigFile.h"

namespace {

int Fail(const std::string& message, int code = 1) {
    std::fprintf(stderr, "tiltride: %s\n", message.c_str());
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    tiltride::CatchStopSignals();
    const tiltride::ParseResult parsed = tiltride::ParseCommandLine(argc, argv);
    if (parsed.exitCode >= 0) return parsed.exitCode;
    const tiltride::CommandLine& options = parsed.options;
    engine::LogCapture log;  // the report lists the run's warnings and errors

    std::string error;
    tiltride::RunReportFile report;
    if (!options.reportFile.empty() && !report.Open(options.reportFile, error)) return Fail(error);
    const std::filesystem::path folder = tiltride::ResolveDataFolder(options.dataDir, error);
    if (folder.empty() || !tiltride::PrepareDataFolder(folder, error)) return Fail(error);
    std::unique_ptr<engine::SettingsStore> store;
    try {
        store = engine::SettingsStore::Open(folder / "settings.db");
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
    engine::SettingsStore::SetCurrent(store.get());
    // A ride started straight from here gets the first start's money and volumes, as one
    // started from the main menu does: a fresh data folder would otherwise ride in silence.
    game::keys::WriteMissingFirstRunValues();
    if (!game::ApplyRideChoices(options.mode, options.location, options.bike, error))
        return Fail(error, 2);
    const std::string startScene = tiltride::StartScene(options);
    // A ride started from the command line is a fresh ride, as the menu's start button would
    // give: a crashed ride's totals left in the store are not carried into it.
    if (startScene == game::kGameSceneName) game::keys::ResetRideCounters();
    engine::Random::Seed(options.seed ? *options.seed : std::random_device{}());

    const auto wallStart = std::chrono::steady_clock::now();
    engine::Engine engine;
    tiltride::RegisterScenes();
    if (!engine.IsSceneRegistered(startScene))
        return Fail("unknown scene \"" + startScene + "\"; one of: " + tiltride::SceneList(), 2);
    tiltride::RunLoop loop(engine, options);
    if (const int code = loop.Prepare(error); code != 0) return Fail(error, code);
    tiltride::RegisterTraceFields();
    if (options.autopilot) game::EnableAutopilot({.restartAfterCrash = options.autopilotRestart});
    engine::SetPersistentDataPath(folder);
    if (!options.remoteConfigFile.empty())
        game::RemoteConfigFile::UseFile(options.remoteConfigFile);
    tiltride::LoadStartScene(engine, startScene);
    loop.Run();
    const int stopSignal = tiltride::StopSignal();
    if (stopSignal != 0) {
        engine::Log::Info("stopped by signal " + std::to_string(stopSignal) + " (" +
                          strsignal(stopSignal) + ")");
    }
    engine.NotifyApplicationQuit();
    if (options.autopilot) std::printf("%s", game::AutopilotLog::Report().c_str());

    // The last chance for the writes a lock held back; the report then tells which landed.
    const bool saved = store->SaveWaiting(engine::SettingsStore::kExitPatience);
    if (!options.reportFile.empty()) {
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        if (!report.Write(tiltride::MakeRunReport(engine, *store, log, wall, options.autopilot),
                          error)) {
            return Fail(error);
        }
    }
    if (!saved) {
        store.reset();  // logs the settings that are lost
        return Fail("some settings could not be saved");
    }
    return stopSignal != 0 ? 128 + stopSignal : 0;
}
