// Writes per second to a store on disk (each its own committed transaction) and reads per
// second from the in-memory cache, with about as many keys as the game keeps.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/store/SettingsStore.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

constexpr int kGameKeyCount = 100;

// A store in a folder of its own, removed when the benchmark ends.
class BenchStore {
  public:
    BenchStore() {
        std::string pattern = fs::temp_directory_path() / "tiltride-bench-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("Cannot create a temp folder from " + pattern);
        }
        folder_ = pattern;
        store_ = SettingsStore::Open(folder_ / "settings.db");
        for (int i = 0; i < kGameKeyCount; ++i) {
            store_->SetInt("Key" + std::to_string(i), i);
        }
    }
    ~BenchStore() {
        store_.reset();
        std::error_code error;
        fs::remove_all(folder_, error);
    }
    SettingsStore& Store() { return *store_; }

  private:
    fs::path folder_;
    std::unique_ptr<SettingsStore> store_;
};

void BM_SetInt(benchmark::State& state) {
    BenchStore bench;
    int value = 0;
    for (auto _ : state) {
        bench.Store().SetInt("TotalMoney", ++value);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SetInt);

void BM_SetFloat(benchmark::State& state) {
    BenchStore bench;
    float value = 0.0f;
    for (auto _ : state) {
        bench.Store().SetFloat("Distance", value += 0.5f);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SetFloat);

void BM_SetString(benchmark::State& state) {
    BenchStore bench;
    const std::string names[] = {"SUZUKIDR200S", "BMW1100R", "YamahaYZF750R", "HarleyDavidsonNR"};
    size_t next = 0;
    for (auto _ : state) {
        bench.Store().SetString("MotorbikeName", names[next++ % std::size(names)]);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SetString);

void BM_GetIntCached(benchmark::State& state) {
    BenchStore bench;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench.Store().GetInt("Key42"));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetIntCached);

void BM_GetStringCached(benchmark::State& state) {
    BenchStore bench;
    bench.Store().SetString("MotorbikeName", "HarleyDavidsonNR");
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench.Store().GetString("MotorbikeName"));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetStringCached);

}  // namespace
}  // namespace engine

BENCHMARK_MAIN();
