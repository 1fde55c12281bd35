// The autopilot on the highway, headless, as demos and soak runs ride it.
//
// Survival: ten seeds in the one-way mode, each a fresh ride on the first-run bike until it
// crashes or three minutes of game time have passed. Goal: at least 8 of the 10 ride the full
// three minutes. Reports the seconds each seed survived (seed_N_s) and the count of full rides.
//
// Soak: thirty minutes of game time with the ride restarted a few seconds after every crash
// by reloading the game scene: the first-run bike in the one-way mode, and the fastest bike in
// the two-way mode, where oncoming cars end rides often enough to restart several times. Goal: the
// program does not fail, the trace of the ride state never holds a NaN, and the live objects and
// the memory stay flat: the objects counted five seconds into every ride are the same number each
// time, the live objects stay within a ride's own ups and downs, and the resident memory of the
// last minutes is within a few MB of the first.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>
#include <nlohmann/json.hpp>

#include "app/session/GameRegistration.h"
#include "app/session/RunLoop.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/TraceRegistry.h"
#include "engine/store/SettingsStore.h"
#include "game/autopilot/AutopilotDirector.h"
#include "game/autopilot/AutopilotLog.h"
#include "game/autopilot/AutopilotTraceFields.h"
#include "game/scenes/GameScene.h"
#include "game/menu/RideChoices.h"

namespace {

constexpr float kFrameTime = 1.0f / 60.0f;
constexpr int kSeeds = 10;
constexpr double kSurvivalSeconds = 180.0;
constexpr double kSoakSeconds = 30.0 * 60.0;
constexpr float kRestartDelay = 3.0f;
constexpr unsigned long long kSoakSeed = 3;
/// The soaks: the first-run bike on the one-way highway, and the hardest ride the game has, the
/// fastest bike against oncoming traffic, which ends often enough for the soak to restart the
/// ride several times.
struct SoakRide {
    const char* mode;
    std::optional<std::string> bike;
};
const std::array<SoakRide, 2> kSoakRides{
    {{"OneWayMode", std::nullopt}, {"TwoWayMode", "HarleyDavidsonNR"}}};
/// Frames between the soak's looks at the traced ride state.
constexpr int kTraceEvery = 6;
/// Into each ride, where the soak counts the live objects.
constexpr double kObjectCountAt = 5.0;

/// A headless run of the game scene with the autopilot on, as `tiltride --headless
/// --autopilot` starts it.
class AutopilotRun {
  public:
    AutopilotRun(unsigned long long seed, const game::AutopilotOptions& autopilot,
                 const std::string& mode = "OneWayMode",
                 const std::optional<std::string>& bike = std::nullopt)
        : store_(engine::SettingsStore::OpenInMemory()) {
        engine::SettingsStore::SetCurrent(store_.get());
        engine::Random::Seed(seed);
        std::string error;
        if (!game::ApplyRideChoices(mode, "Highway", bike, error)) error_ = error;
        options_.headless = true;
        engine_ = std::make_unique<engine::Engine>();
        loop_ = std::make_unique<tiltride::RunLoop>(*engine_, options_);
        if (loop_->Prepare(error) != 0) error_ += error;
        tiltride::RegisterScenes();
        game::AutopilotLog::Clear();
        engine_->LoadSceneNow(game::kGameSceneName);
        game::EnableAutopilot(autopilot);
    }
    ~AutopilotRun() {
        loop_.reset();
        engine_.reset();
        engine::SettingsStore::SetCurrent(nullptr);
    }

    const std::string& error() const { return error_; }
    engine::Engine& engine() { return *engine_; }
    void RunFrame() { engine_->RunFrame(kFrameTime); }

  private:
    std::unique_ptr<engine::SettingsStore> store_;
    tiltride::CommandLine options_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<tiltride::RunLoop> loop_;
    std::string error_;
};

int FramesOf(double seconds) {
    return static_cast<int>(seconds / kFrameTime + 0.5);
}

double ResidentMegabytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

bool HoldsNaN(const nlohmann::json& value) {
    if (value.is_number_float()) return !std::isfinite(value.get<double>());
    if (value.is_structured()) return std::ranges::any_of(value, HoldsNaN);
    return false;
}

void RegisterAllTraceFields() {
    engine::TraceRegistry::Clear();
    tiltride::RegisterTraceFields();
    game::RegisterAutopilotTraceFields();
}

void BM_AutopilotSurvival(benchmark::State& state) {
    for (auto _ : state) {
        int fullRides = 0;
        double wall = 0.0, simulated = 0.0;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            AutopilotRun run(static_cast<unsigned long long>(seed), {});
            if (!run.error().empty()) {
                state.SkipWithError(run.error().c_str());
                return;
            }
            const auto start = std::chrono::steady_clock::now();
            const auto& rides = game::AutopilotLog::rides();
            int frames = 0;
            while (rides.empty() ||
                   (!rides.back().crashed && rides.back().seconds < kSurvivalSeconds)) {
                run.RunFrame();
                ++frames;
            }
            wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            simulated += frames * kFrameTime;
            const game::RideSummary ride = game::AutopilotLog::rides().back();
            if (!ride.crashed) ++fullRides;
            state.counters["seed_" + std::to_string(seed) + "_s"] = ride.seconds;
            std::printf("seed %2d: %6.1f s, %7.0f units, %s\n", seed, ride.seconds, ride.distance,
                        ride.crashed ? std::string(game::CrashCauseName(ride.cause)).c_str()
                                     : "still riding");
        }
        state.SetIterationTime(wall);
        state.counters["full_rides"] = fullRides;
        state.counters["realtime_ratio"] = simulated / wall;
    }
}
BENCHMARK(BM_AutopilotSurvival)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

void BM_AutopilotSoak(benchmark::State& state) {
    RegisterAllTraceFields();
    for (auto _ : state) {
        game::AutopilotOptions options;
        options.restartAfterCrash = true;
        options.restartDelay = kRestartDelay;
        const SoakRide& ride = kSoakRides[static_cast<size_t>(state.range(0))];
        state.SetLabel(std::string(ride.mode) + " " + ride.bike.value_or("SUZUKIDR200S"));
        AutopilotRun run(kSoakSeed, options, ride.mode, ride.bike);
        if (!run.error().empty()) {
            state.SkipWithError(run.error().c_str());
            return;
        }
        std::vector<double> objectCounts, liveObjects, residentMB;
        int nanFrames = 0;
        std::size_t countedRides = 0;
        const auto start = std::chrono::steady_clock::now();
        const int frames = FramesOf(kSoakSeconds);
        for (int frame = 1; frame <= frames; ++frame) {
            run.RunFrame();
            const auto& rides = game::AutopilotLog::rides();
            if (rides.size() > countedRides && rides.back().seconds >= kObjectCountAt) {
                countedRides = rides.size();
                objectCounts.push_back(static_cast<double>(run.engine().objectCount()));
            }
            if (frame % kTraceEvery == 0 && HoldsNaN(engine::TraceRegistry::Snapshot(run.engine())))
                ++nanFrames;
            if (frame % FramesOf(60.0) == 0) {
                residentMB.push_back(ResidentMegabytes());
                liveObjects.push_back(static_cast<double>(run.engine().objectCount()));
            }
        }
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

        const auto& rides = game::AutopilotLog::rides();
        const auto [fewest, most] = std::ranges::minmax(objectCounts);
        state.SetIterationTime(wall);
        state.counters["rides"] = static_cast<double>(rides.size());
        state.counters["nan_snapshots"] = nanFrames;
        state.counters["objects_fewest"] = fewest;
        state.counters["objects_most"] = most;
        state.counters["live_objects_most"] = std::ranges::max(liveObjects);
        state.counters["rss_first_MB"] = residentMB.front();
        state.counters["rss_last_MB"] = residentMB.back();
        state.counters["rss_peak_MB"] = std::ranges::max(residentMB);
        state.counters["realtime_ratio"] = kSoakSeconds / wall;
        std::printf("%s", game::AutopilotLog::Report().c_str());
        std::printf("objects five seconds into each ride:");
        for (double count : objectCounts) std::printf(" %.0f", count);
        std::printf("\nlive objects each minute:");
        for (double count : liveObjects) std::printf(" %.0f", count);
        std::printf("\nresident MB each minute:");
        for (double mb : residentMB) std::printf(" %.1f", mb);
        std::printf("\n");
    }
    engine::TraceRegistry::Clear();
}
BENCHMARK(BM_AutopilotSoak)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
