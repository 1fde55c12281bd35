// The game scene as a player sees it: a seeded 30 s ride by the autopilot in a 1280 x 720
// window, at each quality level and render scale (100 %, and automatic), with the same ride
// headless beside it. Windowed frames advance the game by 1/60 s as headless ones do, so both
// rides are the same frame for frame and only the drawing differs.
//
// fps is rendered frames per wall second (the goal: 60); cpu_ms the processor time of all the
// program's threads per frame, which a busy machine changes less than it changes fps;
// headless_fps the same ride without a window; scale the mean render scale in percent; slow_frames
// the share of frames that took longer than 1/60 s. The thread count of Mesa's software renderer
// (LP_NUM_THREADS) is read at start-up, so each count is a run of its own: run-window-bench does
// them all.
//
// WindowedRide is a first ride, with the "how to ride" card over the road all the way (the
// autopilot never dismisses it); ReturningRiderRide is the ride of a player who has put the card
// away for good, at quality 1.

#include <benchmark/benchmark.h>

#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/session/CommandLine.h"
#include "app/session/GameRegistration.h"
#include "app/session/RenderScaleSetting.h"
#include "app/session/RunLoop.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSetup.h"
#include "engine/store/SettingsStore.h"
#include "game/autopilot/AutopilotDirector.h"
#include "game/core/SettingsKeys.h"
#include "game/menu/RideChoices.h"
#include "game/scenes/GameScene.h"

namespace {

constexpr float kFrameTime = 1.0f / 60.0f;
constexpr int kRideFrames = 30 * 60;
constexpr unsigned long long kSeed = 7;

struct RideFigures {
    double framesPerSecond = 0.0;
    double cpuMsPerFrame = 0.0;  ///< every thread's, the software renderer's included
    double meanScale = 0.0;
    double slowFrameShare = 0.0;
};

/// User and system time of all the process's threads so far.
double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// The seeded ride at one quality level and render scale; nullopt-like (0 fps) with error set
/// when no window can be opened.
RideFigures Ride(bool headless, int quality, int renderScale, bool firstRide, std::string& error) {
    auto store = engine::SettingsStore::OpenInMemory();
    engine::SettingsStore::SetCurrent(store.get());
    engine::Random::Seed(kSeed);
    game::ApplyRideChoices("OneWayMode", "Highway", "SUZUKIDR200S", error);
    // What the game scene's start makes of the player's graphics choice.
    game::keys::GraphicsSettings.Set(quality);
    engine::render::QualitySettings::SetQualityLevel(quality);
    game::keys::RenderScale.Set(renderScale, *store);
    if (!firstRide) game::keys::AllowShowTutorial.Set(1, *store);

    tiltride::CommandLine options;
    options.headless = headless;
    options.fixedStep = true;
    RideFigures figures;
    {
        engine::Engine engine;
        tiltride::RunLoop loop(engine, options);
        if (loop.Prepare(error) != 0) {
            engine::SettingsStore::SetCurrent(nullptr);
            return figures;
        }
        auto* window = dynamic_cast<engine::render::GlRenderer*>(&engine.renderer());
        tiltride::RegisterScenes();
        game::EnableAutopilot({.restartAfterCrash = true});
        engine.LoadSceneNow(game::kGameSceneName);

        using Clock = std::chrono::steady_clock;
        const double cpuBefore = ProcessCpuSeconds();
        int slowFrames = 0;
        double scaleSum = 0.0;
        const auto start = Clock::now();
        auto last = start;
        for (int frame = 0; frame < kRideFrames; ++frame) {
            SDL_Event event;
            while (!headless && SDL_PollEvent(&event)) engine::render::HandleWindowEvent(event);
            engine.RunFrame(kFrameTime);
            const auto now = Clock::now();
            if (std::chrono::duration<double>(now - last).count() > kFrameTime) ++slowFrames;
            last = now;
            scaleSum += window ? window->renderScale() : 100.0;
        }
        const double wall = std::chrono::duration<double>(Clock::now() - start).count();
        figures.framesPerSecond = kRideFrames / wall;
        figures.cpuMsPerFrame = (ProcessCpuSeconds() - cpuBefore) * 1000.0 / kRideFrames;
        figures.meanScale = scaleSum / kRideFrames;
        figures.slowFrameShare = static_cast<double>(slowFrames) / kRideFrames;
    }
    engine::SettingsStore::SetCurrent(nullptr);
    return figures;
}

int ThreadCount() {
    const char* threads = std::getenv("LP_NUM_THREADS");
    return threads ? std::atoi(threads) : 0;
}

void RideSideBySide(benchmark::State& state, int quality, int scale, bool firstRide) {
    for (auto _ : state) {
        std::string error;
        const RideFigures headless = Ride(true, quality, scale, firstRide, error);
        const RideFigures windowed = Ride(false, quality, scale, firstRide, error);
        if (windowed.framesPerSecond == 0.0) {
            state.SkipWithError(("no window: " + error).c_str());
            return;
        }
        state.SetIterationTime(kRideFrames / windowed.framesPerSecond);
        state.counters["fps"] = windowed.framesPerSecond;
        state.counters["cpu_ms"] = windowed.cpuMsPerFrame;
        state.counters["headless_fps"] = headless.framesPerSecond;
        state.counters["scale"] = windowed.meanScale;
        state.counters["slow_frames"] = windowed.slowFrameShare;
        state.counters["threads"] = ThreadCount();
    }
}

void WindowedRide(benchmark::State& state) {
    RideSideBySide(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), true);
}

void ReturningRiderRide(benchmark::State& state) {
    RideSideBySide(state, 1, static_cast<int>(state.range(0)), false);
}

double Smallest(const std::vector<double>& values) {
    return *std::min_element(values.begin(), values.end());
}

// scale 0 is the automatic render scale.
BENCHMARK(WindowedRide)
    ->ArgNames({"quality", "scale"})
    ->ArgsProduct({{0, 1, 2}, {100, engine::render::QualitySettings::kAutoRenderScale}})
    ->Iterations(1)
    ->UseManualTime()
    ->ComputeStatistics("min", Smallest)
    ->Unit(benchmark::kSecond);

BENCHMARK(ReturningRiderRide)
    ->ArgName("scale")
    ->Args({100})
    ->Args({engine::render::QualitySettings::kAutoRenderScale})
    ->Iterations(1)
    ->UseManualTime()
    ->ComputeStatistics("min", Smallest)
    ->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
