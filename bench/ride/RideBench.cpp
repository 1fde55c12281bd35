// The ride headless, as soak runs ride it, in each location: the game scene with traffic, ridden by
// the autopilot (restarting after a crash), after a minute of warm-up. Reports simulated seconds
// per wall second (goal: 200× real time on one core), heap allocations per frame once running
// (goal: none; ours through operator new and the heap blocks taken for Bullet, counted apart) and
// the peak memory of the process (goal: under 100 MB).

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>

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

void BM_HeadlessRide(benchmark::State& state, const char* location) {
    for (auto _ : state) {
        auto store = engine::SettingsStore::OpenInMemory();
        engine::SettingsStore::SetCurrent(store.get());
        engine::Random::Seed(11);
        std::string error;
        game::ApplyRideChoices("OneWayMode", location, "SUZUKIDR200S", error);

        tiltride::CommandLine options;
        options.headless = true;
        engine::Engine engine;
        tiltride::RunLoop loop(engine, options);
        if (loop.Prepare(error) != 0) {
            state.SkipWithError(error.c_str());
            return;
        }
        tiltride::RegisterScenes();
        game::EnableAutopilot({.restartAfterCrash = false});
        engine.LoadSceneNow(game::kGameSceneName);
        const int warmUpFrames = static_cast<int>(kWarmUpSeconds / kFrameTime);
        const int measuredFrames = static_cast<int>(kMeasuredSeconds / kFrameTime);
        engine.RunFrames(warmUpFrames, kFrameTime);

        bench::AllocationCounter::Arm();
        const auto start = std::chrono::steady_clock::now();
        engine.RunFrames(measuredFrames, kFrameTime);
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
        engine::SettingsStore::SetCurrent(nullptr);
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
