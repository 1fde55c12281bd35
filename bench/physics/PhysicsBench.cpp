// Physics on a ride-shaped scene (see RideScene.h): one 50 Hz physics step while the cars
// move, and the rider's four typical ray casts. Goals on one core: a step under 250 µs, a
// ray under 2 µs, and no allocation per step once the ride is running.
// Allocations are counted apart for the steps that re-place a road segment and the two after
// them: Bullet moves each re-placed collider from its broadphase's resting tree into its
// moving tree, and back two steps later, and each tree keeps only one spare node.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include <benchmark/benchmark.h>

#include "bench/common/BulletAllocationCounter.h"
#include "bench/physics/RideScene.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace bench {
namespace {
constexpr float kStep = 0.02f;
/// Long enough for every car to be recycled once: pools and caches have reached their size.
constexpr int kWarmUpSteps = 3000;
constexpr int kRayOrigins = 64;
/// Steps after a move until Bullet's broadphase files a collider back among the resting ones.
constexpr int kBroadphaseSettleSteps = 2;

constexpr std::uint32_t Bit(int layer) {
    return 1u << layer;
}

/// An engine with a physics world and the ride scene, stepped as the frame loop would.
class Ride {
  public:
    /// With sensorsSenseOnlyBodies, the layer matrix is set up as a game would: car sensors
    /// notice cars and the rider, not each other, the roadside or the road.
    explicit Ride(bool sensorsSenseOnlyBodies) {
        engine_.SetPhysics(std::make_unique<engine::PhysicsWorld>());
        if (sensorsSenseOnlyBodies) {
            for (int layer :
                 {RideScene::kCarSensorLayer, RideScene::kRoadsideLayer, RideScene::kRoadLayer}) {
                engine::Physics::IgnoreLayerCollision(RideScene::kCarSensorLayer, layer);
            }
        }
        scene_.emplace();
    }
    /// Returns how many road segments were re-placed in this step.
    int Step() {
        const int replaced = scene_->Advance(kStep);
        engine_.physics().Step(kStep);
        return replaced;
    }
    RideScene& scene() { return *scene_; }

  private:
    engine::Engine engine_;
    std::optional<RideScene> scene_;
};

long long AllocationsSoFar() {
    return AllocationCounter::newCalls() + AllocationCounter::bulletAllocations();
}

void ReportAllocations(benchmark::State& state) {
    const double iterations = static_cast<double>(state.iterations());
    state.counters["new_calls"] = static_cast<double>(AllocationCounter::newCalls());
    state.counters["bullet_allocs"] = static_cast<double>(AllocationCounter::bulletAllocations());
    state.counters["allocs_per_iteration"] =
        static_cast<double>(AllocationCounter::newCalls() +
                            AllocationCounter::bulletAllocations()) /
        iterations;
}

void BM_RideStep(benchmark::State& state) {
    const bool gameLayers = state.range(0) == 1;
    state.SetLabel(gameLayers ? "game layer matrix" : "every layer touches every layer");
    Ride ride(gameLayers);
    for (int i = 0; i < kWarmUpSteps; ++i) ride.Step();
    const long long eventsBefore = ride.scene().contactEvents();
    long long plainStepAllocations = 0;
    long long segmentAllocations = 0;
    long long segmentsReplaced = 0;
    int stepsSinceReplacing = kBroadphaseSettleSteps + 1;
    AllocationCounter::Arm();
    for (auto _ : state) {
        const long long before = AllocationsSoFar();
        const int replaced = ride.Step();
        const long long made = AllocationsSoFar() - before;
        segmentsReplaced += replaced;
        stepsSinceReplacing = replaced > 0 ? 0 : stepsSinceReplacing + 1;
        (stepsSinceReplacing <= kBroadphaseSettleSteps ? segmentAllocations
                                                       : plainStepAllocations) += made;
    }
    AllocationCounter::Disarm();
    ReportAllocations(state);
    state.counters["allocs_on_plain_steps"] = static_cast<double>(plainStepAllocations);
    state.counters["allocs_per_segment_replaced"] =
        segmentsReplaced > 0
            ? static_cast<double>(segmentAllocations) / static_cast<double>(segmentsReplaced)
            : 0.0;
    state.counters["contact_events_per_step"] =
        static_cast<double>(ride.scene().contactEvents() - eventsBefore) /
        static_cast<double>(state.iterations());
}
BENCHMARK(BM_RideStep)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

struct RiderRay {
    const char* name;
    glm::vec3 offset;  ///< from the rider's position
    glm::vec3 direction;
    float length;
    std::uint32_t layers;
};

const std::array<RiderRay, 4> kRiderRays = {{
    {"ground", {0, 0.5f, 0}, {0, -1, 0}, 10.0f, ~Bit(RideScene::kRiderLayer)},
    {"ahead",
     {0, 0, -1.2f},
     {0, 0, 1},
     10.0f,
     Bit(RideScene::kCarLayer) | Bit(RideScene::kRoadsideLayer)},
    {"left",
     {0, 0, 0},
     {-1, 0, 0},
     50.0f,
     Bit(RideScene::kCarLayer) | Bit(RideScene::kRoadsideLayer)},
    {"right",
     {0, 0, 0},
     {1, 0, 0},
     50.0f,
     Bit(RideScene::kCarLayer) | Bit(RideScene::kRoadsideLayer)},
}};

void BM_RiderRay(benchmark::State& state) {
    const RiderRay& ray = kRiderRays.at(static_cast<std::size_t>(state.range(0)));
    state.SetLabel(ray.name);
    Ride ride(true);
    for (int i = 0; i < kWarmUpSteps; ++i) ride.Step();
    // The rider's places over the last steps: the cars around it are where the ride left them.
    std::array<glm::vec3, kRayOrigins> origins;
    for (glm::vec3& origin : origins) {
        ride.Step();
        origin = ride.scene().rider().transform().position() + ray.offset;
    }
    engine::RaycastHit hit;
    long long hits = 0;
    std::size_t next = 0;
    AllocationCounter::Arm();
    for (auto _ : state) {
        const glm::vec3& origin = origins[next++ % origins.size()];
        const bool found =
            engine::Physics::Raycast(origin, ray.direction, ray.length, ray.layers, hit);
        hits += found ? 1 : 0;
        benchmark::DoNotOptimize(hit);
    }
    AllocationCounter::Disarm();
    ReportAllocations(state);
    state.counters["hit_ratio"] =
        static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RiderRay)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench

BENCHMARK_MAIN();
