// The stage map in the real game headless at 1280x720 on the software renderer: entering the
// stage scene (the map's template with its 118 element buttons and their textures, the refresh),
// and a frame of the idle map, its update (with the heap allocations it makes: goal none) and its
// drawing set against a bare SDL2 loop making the same copies (goal: within 1.3 times).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "app_root/game_entry.h"
#include "bench/bare_screen.h"
#include "bench/bare_sdl_quads.h"
#include "bench/heap_counter.h"
#include "engine/render/renderer.h"
#include "engine/runtime/headless_driver.h"
#include "scenes/scene_mgr.h"

namespace {

using Framework::Scene::SceneID;
using Framework::Scene::SceneMgr;

bool SceneIs(SceneID id) {
    const SceneMgr* scenes = SceneMgr::RegisteredInstance();
    return scenes && scenes->CurrentSceneID() == id && scenes->CurrentScene();
}

// The game from its start through the title to a settled stage map (its marker shown).
class StageMap {
public:
    StageMap() {
        _data = std::filesystem::temp_directory_path() /
                ("nuklets-stage-bench-" + std::to_string(std::random_device{}()));
        engine::RuntimeOptions options;
        options.assetsRoot = std::filesystem::path(NUKLETS_SOURCE_DIR) / "assets";
        options.dataFolder = _data;
        _driver = std::make_unique<engine::HeadlessDriver>(options);
        Framework::RegisterGame(_driver->GetRuntime());
        _driver->Start();
        _reached = _driver->RunUntil([] { return SceneIs(SceneID::INTRO); }, 60 * 30) && Enter();
    }
    ~StageMap() {
        _driver.reset();
        std::error_code ignored;
        std::filesystem::remove_all(_data, ignored);
    }
    bool Reached() const { return _reached; }
    engine::HeadlessDriver& Driver() { return *_driver; }
    engine::Renderer& Drawing() { return *engine::Renderer::Active(); }

    // The forced switch the UI manager's fade ends in, from the title to the map, then the frames
    // until the marker shows.
    bool Enter() {
        SceneMgr::Instance().SetScene(SceneID::STAGE, true);
        _driver->RunSeconds(2.0);
        return SceneIs(SceneID::STAGE);
    }
    void BackToTitle() { SceneMgr::Instance().SetScene(SceneID::INTRO, true); }

private:
    std::filesystem::path _data;
    std::unique_ptr<engine::HeadlessDriver> _driver;
    bool _reached = false;
};

StageMap& Map() {
    static StageMap map;
    return map;
}

void BM_EnterStageScene(benchmark::State& state) {
    StageMap& map = Map();
    if (!map.Reached()) return state.SkipWithError("the game did not reach its stage map");
    for (auto _ : state) {
        state.PauseTiming();
        map.BackToTitle();
        map.Driver().RunFrames(1);  // the map's old nodes are destroyed at the end of a frame
        state.ResumeTiming();
        SceneMgr::Instance().SetScene(SceneID::STAGE, true);
        state.PauseTiming();
        map.Driver().RunFrames(1);
        state.ResumeTiming();
    }
    map.Driver().RunSeconds(2.0);
}
BENCHMARK(BM_EnterStageScene)->Unit(benchmark::kMillisecond);

void BM_StageMapFrameUpdate(benchmark::State& state) {
    StageMap& map = Map();
    if (!map.Reached()) return state.SkipWithError("the game did not reach its stage map");
    map.Drawing().SetEnabled(false);
    map.Driver().RunFrames(2);
    const std::uint64_t before = bench_support::g_allocations.load();
    for (auto _ : state) map.Driver().RunFrames(1);
    state.counters["heap_allocations_per_frame"] =
        static_cast<double>(bench_support::g_allocations.load() - before) /
        static_cast<double>(state.iterations());
    map.Drawing().SetEnabled(true);
}
BENCHMARK(BM_StageMapFrameUpdate)->Unit(benchmark::kMicrosecond);

void BM_StageMapFrameDraw(benchmark::State& state) {
    StageMap& map = Map();
    if (!map.Reached()) return state.SkipWithError("the game did not reach its stage map");
    for (int i = 0; i < 5; ++i) map.Drawing().DrawWorld();  // settled, as the bare loop is
    const std::uint64_t before = bench_support::g_allocations.load();
    for (auto _ : state) map.Drawing().DrawWorld();
    state.counters["heap_allocations_per_frame"] =
        static_cast<double>(bench_support::g_allocations.load() - before) /
        static_cast<double>(state.iterations());
    state.counters["quads"] = static_cast<double>(map.Drawing().LastDrawCount());
}
BENCHMARK(BM_StageMapFrameDraw)->Unit(benchmark::kMicrosecond);

void BM_BareSdlStageMapQuads(benchmark::State& state) {
    StageMap& map = Map();
    if (!map.Reached()) return state.SkipWithError("the game did not reach its stage map");
    bench_support::BareScreen like = bench_support::BareScreenOf(map.Driver().GetWorld(), map.Drawing());
    bench_support::BareSdlQuads bare(like.pictures, std::move(like.quads));
    for (auto _ : state) bare.DrawFrame();
    state.counters["quads"] = static_cast<double>(bare.QuadCount());
}
BENCHMARK(BM_BareSdlStageMapQuads)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
