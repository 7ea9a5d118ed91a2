// A frame of the title screen, the first screen a player can touch, in the real game headless at
// 1280x720 on the software renderer: the frame's update (events, controls, ticks, routines) and its
// drawing measured apart, and the drawing set against a bare SDL2 loop that makes as many copies
// over the same pixels.
//
// The bare loop's copies are built as bench/bare_screen.h says.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app_root/game_entry.h"
#include "bench/bare_screen.h"
#include "bench/bare_sdl_quads.h"
#include "engine/render/graphic.h"
#include "engine/render/renderer.h"
#include "engine/runtime/headless_driver.h"
#include "engine/ui/draw_list.h"
#include "scenes/scene_mgr.h"

namespace {

using namespace engine;
using bench_support::BareScreen;
using Framework::Scene::SceneID;
using Framework::Scene::SceneMgr;

// The game from its start to a settled title screen, with the drawing of every frame on.
class TitleScreen {
public:
    TitleScreen() {
        _data = std::filesystem::temp_directory_path() /
                ("nuklets-title-bench-" + std::to_string(std::random_device{}()));
        RuntimeOptions options;
        options.assetsRoot = std::filesystem::path(NUKLETS_SOURCE_DIR) / "assets";
        options.dataFolder = _data;
        _driver = std::make_unique<HeadlessDriver>(options);
        Framework::RegisterGame(_driver->GetRuntime());
        _driver->Start();
        _reached = _driver->RunUntil(
            [] {
                const SceneMgr* scenes = SceneMgr::RegisteredInstance();
                return scenes && scenes->CurrentSceneID() == SceneID::INTRO && scenes->CurrentScene();
            },
            60 * 30);
        _driver->RunSeconds(2.0);  // the banner ad comes up a little after the title
    }
    ~TitleScreen() {
        _driver.reset();
        std::error_code ignored;
        std::filesystem::remove_all(_data, ignored);
    }
    bool Reached() const { return _reached; }
    HeadlessDriver& Driver() { return *_driver; }
    Renderer& Drawing() { return *Renderer::Active(); }

    BareScreen Bare() { return bench_support::BareScreenOf(_driver->GetWorld(), Drawing()); }

private:
    std::filesystem::path _data;
    std::unique_ptr<HeadlessDriver> _driver;
    bool _reached = false;
};

TitleScreen& Screen() {
    static TitleScreen screen;
    return screen;
}

void BM_TitleFrameUpdate(benchmark::State& state) {
    TitleScreen& screen = Screen();
    if (!screen.Reached()) return state.SkipWithError("the game did not reach its title screen");
    screen.Drawing().SetEnabled(false);
    for (auto _ : state) screen.Driver().RunFrames(1);
    screen.Drawing().SetEnabled(true);
}
BENCHMARK(BM_TitleFrameUpdate)->Unit(benchmark::kMicrosecond);

void BM_TitleFrameDraw(benchmark::State& state) {
    TitleScreen& screen = Screen();
    if (!screen.Reached()) return state.SkipWithError("the game did not reach its title screen");
    for (auto _ : state) screen.Drawing().Draw();
    state.counters["quads"] = static_cast<double>(screen.Drawing().LastDrawCount());
}
BENCHMARK(BM_TitleFrameDraw)->Unit(benchmark::kMicrosecond);

void BM_BareSdlTitleQuads(benchmark::State& state) {
    TitleScreen& screen = Screen();
    if (!screen.Reached()) return state.SkipWithError("the game did not reach its title screen");
    BareScreen like = screen.Bare();
    bench_support::BareSdlQuads bare(like.pictures, std::move(like.quads));
    for (auto _ : state) bare.DrawFrame();
    state.counters["quads"] = static_cast<double>(bare.QuadCount());
}
BENCHMARK(BM_BareSdlTitleQuads)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
