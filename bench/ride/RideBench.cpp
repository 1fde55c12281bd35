// The ride headless in each location: the game scene with traffic, ridden by the autopilot,
// after a minute of warm-up. Reports simulated seconds per wall second of the riding frames (goal:
// 500× real time on one core), heap allocations in them once running (goal: none; ours through
// operator new and the heap blocks taken for Bullet, counted apart) and the peak memory of the
// process (goal: under 100 MB).
//
// The game scene's load, as a start and a restart meet it (goal: under 0.15 s): the first load
// of the process, which also makes the music, the sounds and the HUD's sprites, and a reload,
// which finds them made.

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include "app/session/GameRegistration.h"
#include "app/session/RunLoop.h"
#include "bench/common/AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/BulletBlockPool.h"
#include "engine/store/SettingsStore.h"
#include "game/autopilot/Autopilot.h"
#include "game/autopilot/AutopilotDirector.h"
#include "game/menu/RideChoices.h"
#include "game/scenes/GameScene.h"

namespace {

constexpr double kWarmUpSeconds = 60.0;
constexpr double kMeasuredSeconds = 600.0;
constexpr float kFrameTime = 1.0f / 60.0f;
constexpr int kRideWarmUpFrames = 60;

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

/// The ride's own frames: those the autopilot rides from start to end, without the crash, the
/// game-over screen and the reload of a restart (the scene load has its figure above). A ride's
/// first second is its own warm-up (its starts, the first gear change): allocations count
/// from then on.
struct RidingFigures {
    int frames = 0;
    int rides = 0;
    double wallSeconds = 0.0;
    long long heapAllocations = 0;
    long long bulletAllocations = 0;
};

bool Riding(const game::AutopilotDirector& director) {
    return director.autopilot() && !director.autopilot()->rideOver();
}

RidingFigures RideFrames(engine::Engine& engine, const game::AutopilotDirector& director,
                         int frames) {
    using Clock = std::chrono::steady_clock;
    RidingFigures figures;
    bool ridingBefore = Riding(director);
    int framesIntoRide = kRideWarmUpFrames;
    for (int frame = 0; frame < frames; ++frame) {
        const std::size_t heapBefore = benchsupport::AllocationCount();
        const std::size_t bulletBefore = engine::bullet::HeapBlocksTaken();
        const auto start = Clock::now();
        engine.RunFrame(kFrameTime);
        const auto end = Clock::now();
        const bool ridingAfter = Riding(director);
        if (ridingBefore && ridingAfter) {
            ++figures.frames;
            figures.wallSeconds += std::chrono::duration<double>(end - start).count();
        }
        if (ridingBefore && ridingAfter && ++framesIntoRide > kRideWarmUpFrames) {
            figures.heapAllocations +=
                static_cast<long long>(benchsupport::AllocationCount() - heapBefore);
            figures.bulletAllocations +=
                static_cast<long long>(engine::bullet::HeapBlocksTaken() - bulletBefore);
        }
        if (!ridingBefore && ridingAfter) {
            ++figures.rides;
            framesIntoRide = 0;
        }
        ridingBefore = ridingAfter;
    }
    return figures;
}

// The autopilot crashes now and then in dense traffic: each crash starts a new ride, as a
// player's restart does, and only the riding frames are timed and counted.
void BM_HeadlessRide(benchmark::State& state, const char* location) {
    for (auto _ : state) {
        HeadlessGame game(location);
        if (!game.error.empty()) {
            state.SkipWithError(game.error.c_str());
            return;
        }
        const game::AutopilotDirector& director =
            game::EnableAutopilot({.restartAfterCrash = true});
        game.LoadGameScene();
        gLoadedBefore = true;
        const int warmUpFrames = static_cast<int>(kWarmUpSeconds / kFrameTime);
        const int measuredFrames = static_cast<int>(kMeasuredSeconds / kFrameTime);
        game.engine.RunFrames(warmUpFrames, kFrameTime);

        const RidingFigures riding = RideFrames(game.engine, director, measuredFrames);
        const double ridden = riding.frames * static_cast<double>(kFrameTime);
        state.SetIterationTime(riding.wallSeconds);
        state.counters["realtime_ratio"] = ridden / riding.wallSeconds;
        state.counters["riding_share"] = static_cast<double>(riding.frames) / measuredFrames;
        state.counters["restarts"] = riding.rides;
        state.counters["allocations"] = static_cast<double>(riding.heapAllocations);
        state.counters["bullet_allocations"] = static_cast<double>(riding.bulletAllocations);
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
