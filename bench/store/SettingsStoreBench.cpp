// Writes per second to a store on disk (each its own committed transaction) and reads per
// second from the in-memory cache, with about as many keys as the game keeps; and how long
// a write holds up the frame while another process holds the store's lock (the write waits
// in memory instead: the target is a millisecond or two, not the lock's whole length).

#include <benchmark/benchmark.h>
#include <sqlite3.h>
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
        file_ = folder_ / "settings.db";
        store_ = SettingsStore::Open(file_);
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
    const fs::path& File() const { return file_; }

  private:
    fs::path folder_;
    fs::path file_;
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

// Another copy of the game holding the write lock for the whole benchmark.
void BM_SetIntWhileLocked(benchmark::State& state) {
    BenchStore bench;
    sqlite3* other = nullptr;
    sqlite3_open(bench.File().c_str(), &other);
    sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    int value = 0;
    for (auto _ : state) {
        bench.Store().SetInt("TotalMoney", ++value);
    }
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    if (!bench.Store().SaveWaiting(SettingsStore::kExitPatience)) {
        state.SkipWithError("the waiting write did not land after the lock");
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SetIntWhileLocked)->Unit(benchmark::kMillisecond);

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
