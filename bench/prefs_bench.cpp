// What the preference store's writes and reads cost. Every write is a real commit to a store in a
// fresh folder under $NUKLETS_BENCH_DIR (the system temp folder by default), so the disk is in the
// figures: point it at tmpfs (/dev/shm) to see the cost without the sync at each commit.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "tests/engine/prefs/file_bytes.h"

namespace {

constexpr int kKeysPerBatch = 15;

std::filesystem::path BenchParent() {
    const char* chosen = std::getenv("NUKLETS_BENCH_DIR");
    return chosen != nullptr ? std::filesystem::path(chosen) : std::filesystem::temp_directory_path();
}

std::unique_ptr<engine::PreferenceStore> OpenOrExit(const std::filesystem::path& folder) {
    auto opened = engine::PreferenceStore::Open(folder);
    if (!opened) {
        std::fprintf(stderr, "prefs_bench: %s\n", opened.GetError().Describe().c_str());
        std::exit(1);
    }
    return std::move(opened).Value();
}

// A store in its own folder, with the batch's keys (ints and strings alternating) already present.
class BenchStore {
public:
    BenchStore() : _folder(BenchParent()), _store(OpenOrExit(_folder.Path())) {
        for (int i = 0; i < kKeysPerBatch; ++i) _keys.push_back("Key" + std::to_string(i));
        WriteBatch(0);
    }
    engine::PreferenceStore& Store() { return *_store; }
    const std::string& Key(int index) const { return _keys[static_cast<std::size_t>(index)]; }

    bool WriteBatch(int value) {
        engine::PreferenceBatch batch = _store->BeginBatch();
        const std::string text = std::to_string(value) + "|1|0|2";
        for (int i = 0; i < kKeysPerBatch; ++i) {
            if (i % 2 == 0) {
                (void)_store->SetInt(Key(i), value);
            } else {
                (void)_store->SetString(Key(i), text);
            }
        }
        return batch.Commit().Ok();
    }

private:
    engine::LogCapture _quiet;
    engine::prefs_test::TempFolder _folder;
    std::unique_ptr<engine::PreferenceStore> _store;
    std::vector<std::string> _keys;
};

void BM_BatchOf15Keys(benchmark::State& state) {
    BenchStore bench;
    int value = 0;
    for (auto _ : state) {
        if (!bench.WriteBatch(++value)) state.SkipWithError("commit failed");
    }
    state.SetItemsProcessed(state.iterations() * kKeysPerBatch);
}
BENCHMARK(BM_BatchOf15Keys)->Iterations(1000)->Unit(benchmark::kMicrosecond);

void BM_SetIntWriteThrough(benchmark::State& state) {
    BenchStore bench;
    int value = 0;
    for (auto _ : state) {
        if (!bench.Store().SetInt("UserExp", ++value)) state.SkipWithError("write failed");
    }
}
BENCHMARK(BM_SetIntWriteThrough)->Unit(benchmark::kMicrosecond);

void BM_SetStringWriteThrough(benchmark::State& state) {
    BenchStore bench;
    int value = 0;
    for (auto _ : state) {
        if (!bench.Store().SetString("Option", std::to_string(++value) + "|1|0"))
            state.SkipWithError("write failed");
    }
}
BENCHMARK(BM_SetStringWriteThrough)->Unit(benchmark::kMicrosecond);

void BM_GetInt(benchmark::State& state) {
    BenchStore bench;
    for (auto _ : state) benchmark::DoNotOptimize(bench.Store().GetInt(bench.Key(4), -1));
}
BENCHMARK(BM_GetInt);

void BM_GetString(benchmark::State& state) {
    BenchStore bench;
    for (auto _ : state) benchmark::DoNotOptimize(bench.Store().GetString(bench.Key(5)));
}
BENCHMARK(BM_GetString);

// Start-up: the integrity check, the schema check and loading every key.
void BM_OpenWith15Keys(benchmark::State& state) {
    BenchStore bench;
    const std::filesystem::path folder = bench.Store().File().parent_path();
    for (auto _ : state) {
        auto opened = engine::PreferenceStore::Open(folder);
        if (!opened) state.SkipWithError("open failed");
        benchmark::DoNotOptimize(opened);
    }
}
BENCHMARK(BM_OpenWith15Keys)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
