// One frame of a scene of 1,000 objects, each with a component doing a trivial Update and
// FixedUpdate: the cost of the engine's hook dispatch per component call, and the heap
// allocations of a running frame (expected: none).

#include <benchmark/benchmark.h>

#include "bench/common/AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

struct Spinner : engine::Component {
    float angle = 0;
    float steps = 0;
    void Update() override { angle += 1.0f; }
    void FixedUpdate() override { steps += 1.0f; }
};

void BM_FrameOfThousandObjects(benchmark::State& state) {
    engine::Engine engine;
    constexpr int kObjects = 1000;
    for (int i = 0; i < kObjects; ++i)
        engine::GameObject::Create("o")->AddComponent<Spinner>();
    engine.RunFrames(120);  // past Start and the first steps
    const std::size_t allocationsBefore = benchsupport::AllocationCount();
    long long frames = 0;
    const long long stepsBefore = static_cast<long long>(engine.clock().fixedTime / 0.02 + 0.5);
    for (auto _ : state) {
        engine.RunFrame(1.0f / 60.0f);
        ++frames;
    }
    const long long steps =
        static_cast<long long>(engine.clock().fixedTime / 0.02 + 0.5) - stepsBefore;
    const double calls = static_cast<double>(frames) * kObjects * 2  // Update and LateUpdate passes
                         + static_cast<double>(steps) * kObjects;    // FixedUpdate
    state.counters["ns_per_component_call"] =
        benchmark::Counter(calls, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocations_per_frame"] =
        static_cast<double>(benchsupport::AllocationCount() - allocationsBefore) /
        static_cast<double>(frames);
}
BENCHMARK(BM_FrameOfThousandObjects)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
