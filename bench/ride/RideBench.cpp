// The ride headless in each location: the game scene with traffic, ridden by the autopilot,
// after a minute of warm-up. Reports simulated seconds per wall second (goal: 500× real time on
// one core), heap allocations per frame once running (goal: none; ours through operator new and
// the heap blocks taken for Bullet, counted apart) and the peak memory of the process (goal:
// under 100 MB).
//
// The game scene's load, as a start and a restart meet it (goal: under 0.15 s): the first load
// of the process, which also makes the music, the sounds and the HUD's sprites, and a reload,
// which finds them made.

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <memory>
#include <string>

#include "app/session/GameRegistration.h"
#include "app/session/RunLoop.h"
#include "bench/common/AllocationCounter.h"
#include "bench/common/BulletAllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/store/SettingsStore.h"
#include "game/autopilot/AutopilotDirector.h"
#include "game/menu/RideChoices.h"
#include "game/scenes/GameScene.h"

namespace {

constexpr double kWarmUpSeconds = 60.0;
constexpr double kMeasuredSeconds = 600.0;
constexpr float kFrameTime = 1.0f / 60.0f;

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

/// The headless game as `tiltride --headless --autopilot` starts it, before its first scene.
class HeadlessGame {
  public:
    explicit HeadlessGame(const char* location = "Highway") : loop_(engine, Headless()) {
        game::ApplyRideChoices("OneWayMode", location, "SUZUKIDR200S", error);
        if (error.empty() && loop_.Prepare(error) == 0) tiltride::RegisterScenes();
    }
    ~HeadlessGame() { engine::SettingsStore::SetCurrent(nullptr); }

    /// Seconds of wall time the game scene takes to load.
    double LoadGameScene() {
        const auto start = std::chrono::steady_clock::now();
        engine.LoadSceneNow(game::kGameSceneName);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

  private:
    static const tiltride::CommandLine& Headless() {
        static const tiltride::CommandLine headless = [] {
            tiltride::CommandLine options;
            options.headless = true;
            return options;
        }();
        return headless;
    }
    static std::unique_ptr<engine::SettingsStore> OpenStore() {
        auto store = engine::SettingsStore::OpenInMemory();
        engine::SettingsStore::SetCurrent(store.get());
        engine::Random::Seed(11);
        return store;
    }

    // The store and the seed come before the engine, as the program sets them up.
    std::unique_ptr<engine::SettingsStore> store_ = OpenStore();

  public:
    std::string error;
    engine::Engine engine;

  private:
    tiltride::RunLoop loop_;
};

/// Whether this process has loaded the game scene yet.
bool gLoadedBefore = false;

void BM_GameSceneFirstLoad(benchmark::State& state) {
    for (auto _ : state) {
        if (gLoadedBefore) {
            state.SkipWithError("the game scene was loaded before: run this benchmark first");
            return;
        }
        HeadlessGame game;
        if (!game.error.empty()) {
            state.SkipWithError(game.error.c_str());
            return;
        }
        state.SetIterationTime(game.LoadGameScene());
        gLoadedBefore = true;
    }
}
BENCHMARK(BM_GameSceneFirstLoad)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_GameSceneReload(benchmark::State& state) {
    HeadlessGame game;
    if (!game.error.empty()) {
        state.SkipWithError(game.error.c_str());
        return;
    }
    game.LoadGameScene();
    gLoadedBefore = true;
    for (auto _ : state) {
        // A restart reloads the scene after some frames of a ride.
        game.engine.RunFrames(30, kFrameTime);
        state.SetIterationTime(game.LoadGameScene());
    }
}
BENCHMARK(BM_GameSceneReload)
    ->Iterations(20)
    ->Repetitions(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_HeadlessRide(benchmark::State& state, const char* location) {
    for (auto _ : state) {
        HeadlessGame game(location);
        if (!game.error.empty()) {
            state.SkipWithError(game.error.c_str());
            return;
        }
        game::EnableAutopilot({.restartAfterCrash = false});
        game.LoadGameScene();
        gLoadedBefore = true;
        const int warmUpFrames = static_cast<int>(kWarmUpSeconds / kFrameTime);
        const int measuredFrames = static_cast<int>(kMeasuredSeconds / kFrameTime);
        game.engine.RunFrames(warmUpFrames, kFrameTime);

        bench::AllocationCounter::Arm();
        const auto start = std::chrono::steady_clock::now();
        game.engine.RunFrames(measuredFrames, kFrameTime);
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        bench::AllocationCounter::Disarm();

        state.SetIterationTime(wall);
        state.counters["realtime_ratio"] = kMeasuredSeconds / wall;
        state.counters["allocations_per_frame"] =
            static_cast<double>(bench::AllocationCounter::newCalls()) / measuredFrames;
        state.counters["bullet_allocations_per_frame"] =
            static_cast<double>(bench::AllocationCounter::bulletAllocations()) / measuredFrames;
        state.counters["peak_MB"] = PeakMegabytes();
    }
}
// Each location's road, so a richer road shows what it costs next to the highway's.
BENCHMARK_CAPTURE(BM_HeadlessRide, Highway, "Highway")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HeadlessRide, Desert, "Desert")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HeadlessRide, City, "City")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
