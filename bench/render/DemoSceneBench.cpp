// Frames per second of the demo scene at 1280 x 720, at each quality level, against the
// 60 frames per second a phone's display asks for. "budget" is the share of the 60 fps
// budget a frame uses: below 1 the scene keeps up. The null-renderer case is a frame with the
// draw list worked out but not drawn: the renderer's own cost without the GPU.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include <epoxy/gl.h>

#include "app/demo/DemoScene.h"
#include "engine/core/Engine.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSetup.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

/// Runs the frames the benchmark asks for and reports them against the 60 fps budget.
template <class Frame>
void RunAndReport(benchmark::State& state, Frame frame) {
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) frame();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const auto frames = static_cast<double>(state.iterations());
    state.counters["fps"] = frames / seconds;
    state.counters["budget"] = seconds / frames * 60.0;  // share of 1/60 s a frame takes
}

void DemoSceneWindowed(benchmark::State& state) {
    engine::Engine engine;
    engine::render::QualitySettings::SetQualityLevel(static_cast<int>(state.range(0)));
    engine::render::RenderOptions options;
    std::string error;
    auto renderer = engine::render::CreateRenderer(options, error);
    if (!renderer) {
        state.SkipWithError(("no GL 3.3 window: " + error).c_str());
        return;
    }
    engine.SetRenderer(std::move(renderer));
    demo::RegisterDemoScene();
    engine.LoadSceneNow(demo::kDemoSceneName);
    engine.RunFrames(30);  // uploads, font atlas, particles under way
    glFinish();
    RunAndReport(state, [&] {
        engine.RunFrame(kFrame);
        glFinish();  // count the drawing, not only the queueing of it
    });
}
BENCHMARK(DemoSceneWindowed)
    ->ArgName("quality")
    ->DenseRange(0, 2)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void DemoSceneHeadless(benchmark::State& state) {
    engine::Engine engine;
    auto renderer = std::make_unique<engine::render::NullRenderer>();
    engine::render::NullRenderer* null = renderer.get();
    engine.SetRenderer(std::move(renderer));
    demo::RegisterDemoScene();
    engine.LoadSceneNow(demo::kDemoSceneName);
    engine.RunFrames(30);
    // The frame with its plan, as the GL renderer would make it.
    RunAndReport(state, [&] {
        engine.RunFrame(kFrame);
        (void)null->lastFrame();
    });
}
BENCHMARK(DemoSceneHeadless)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
