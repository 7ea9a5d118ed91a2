// A frame of steady play on the densest chart of the catalogue (song 13, six lanes) with the bot
// pressing every note: CPU time per frame in update (input, physics, the play screen, routines)
// and in drawing, measured apart and together, the drawing set against a bare SDL2 loop making the
// same copies (goal: within 1.3 times), and the heap allocations a frame makes once play runs
// (goal: none; update under 1 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app_root/game_entry.h"
#include "app_root/launch_options.h"
#include "bench/bare_screen.h"
#include "bench/bare_sdl_quads.h"
#include "bench/frame_counts.h"
#include "engine/object/world.h"
#include "engine/render/renderer.h"
#include "engine/runtime/headless_driver.h"
#include "play/ui_game.h"
#include "ui/ui_mgr.h"

namespace {

using namespace engine;

class DensePlay {
public:
    // `song` 13 is the densest; the play runs into its thick.
    explicit DensePlay(int song = 13) {
        _data = std::filesystem::temp_directory_path() / "nuklets_play_bench";
        std::filesystem::remove_all(_data);
        RuntimeOptions options;
        options.assetsRoot = std::filesystem::path(NUKLETS_SOURCE_DIR) / "assets";
        options.dataFolder = _data;
        _driver = std::make_unique<HeadlessDriver>(options, 1.0 / 60.0);
        Framework::LaunchOptions launch;
        Framework::DirectPlay play;
        play.stage = song;
        play.song = song;
        play.lanes = 6;
        launch.directPlay = play;
        launch.autoplay = true;
        Framework::RegisterGame(_driver->GetRuntime(), launch);
        _driver->Start();
        // Through the count-down and the lead-in, into the thick of the song.
        _driver->RunUntil([this] { return Screen() && Screen()->GameStarted(); }, 600);
        _driver->RunSeconds(20.0);
    }
    ~DensePlay() {
        _driver.reset();
        std::error_code ignored;
        std::filesystem::remove_all(_data, ignored);
    }
    HeadlessDriver& Driver() { return *_driver; }
    Renderer& Drawing() { return *Renderer::Active(); }
    Framework::UI::UIGame* Screen() {
        auto* ui = Framework::UI::UIMgr::RegisteredInstance();
        return ui ? ui->CurrentUI<Framework::UI::UIGame>() : nullptr;
    }

private:
    std::filesystem::path _data;
    std::unique_ptr<HeadlessDriver> _driver;
};

void CountNotes(benchmark::State& state, DensePlay& play) {
    state.counters["notes_in_motion"] = [&play] {
        double count = 0;
        for (int group = 0; group < 3; ++group) {
            for (int side = 0; side < 2; ++side)
                count += static_cast<double>(play.Screen()->ActiveNotes(group, side).size());
        }
        return count;
    }();
}

// Each run starts its own game, so every repetition measures the same stretch of the song (one
// game kept across them would reach the song's end and then measure the result popup).
void BM_PlayFrameUpdate(benchmark::State& state) {
    DensePlay play;
    play.Drawing().SetEnabled(false);
    const bench_support::FrameCounts counts;
    for (auto _ : state) play.Driver().RunFrames(1);
    counts.Report(state);
    CountNotes(state, play);
    play.Drawing().SetEnabled(true);
}
BENCHMARK(BM_PlayFrameUpdate)->Unit(benchmark::kMicrosecond)->Iterations(1200);

// Draws the current moment until it is drawn as it will be from then on: the first drawing sets
// every label of a run that did not draw, the fourth keeps pictures of the sizes drawn four
// frames in a row.
void Settle(Renderer& drawing) {
    for (int i = 0; i < 5; ++i) drawing.DrawWorld();
}

// The drawing of one moment of play, drawn again and again.
void BM_PlayFrameDraw(benchmark::State& state) {
    DensePlay play;
    Settle(play.Drawing());
    const std::size_t setBefore = play.Drawing().LabelRasterizations();
    const bench_support::FrameCounts counts;
    for (auto _ : state) play.Drawing().DrawWorld();
    counts.Report(state, play.Drawing().LastDrawCount(), play.Drawing().LabelRasterizations() - setBefore);
    CountNotes(state, play);
}
BENCHMARK(BM_PlayFrameDraw)->Unit(benchmark::kMicrosecond);

// The bare SDL2 loop making the copies of that moment (bench/bare_screen.h).
void BM_BareSdlPlayQuads(benchmark::State& state) {
    DensePlay play;
    bench_support::BareScreen like = bench_support::BareScreenOf(play.Driver().GetWorld(), play.Drawing());
    bench_support::BareSdlQuads bare(like.pictures, std::move(like.quads));
    const bench_support::FrameCounts counts;
    for (auto _ : state) bare.DrawFrame();
    counts.Report(state, bare.QuadCount());
}
BENCHMARK(BM_BareSdlPlayQuads)->Unit(benchmark::kMicrosecond);

// Steady play as a player sees it: whole frames, each updated and drawn, notes moving, effects
// growing and fading, labels changing; the heap allocations these frames make (goal: none).
void BM_PlayFrameWhole(benchmark::State& state) {
    DensePlay play;
    play.Drawing().SetDrawEveryFrame(true);
    play.Driver().RunSeconds(2.0);  // the pictures of the sizes drawn every frame are made
    const std::size_t setBefore = play.Drawing().LabelRasterizations();
    const bench_support::FrameCounts counts;
    for (auto _ : state) play.Driver().RunFrames(1);
    counts.Report(state, play.Drawing().LastDrawCount(), play.Drawing().LabelRasterizations() - setBefore);
    CountNotes(state, play);
}
BENCHMARK(BM_PlayFrameWhole)->Unit(benchmark::kMicrosecond)->Iterations(600);

// The result popup over the ended play of song 1 (its dim, the stretched panel art, the fills),
// drawn again and again, against the bare SDL2 loop making the same copies.
class ResultPopup {
public:
    ResultPopup() : _play(1) {
        auto* ui = Framework::UI::UIMgr::RegisteredInstance();
        _play.Driver().RunUntil([ui] { return ui && ui->TopPopup() != nullptr; }, 60 * 400);
        _play.Driver().RunSeconds(0.5);  // the popup settles
        _shown = ui && ui->TopPopup() != nullptr;
        Settle(_play.Drawing());
    }
    bool Shown() const { return _shown; }
    DensePlay& Play() { return _play; }

private:
    DensePlay _play;
    bool _shown = false;
};

void BM_ResultPopupDraw(benchmark::State& state) {
    ResultPopup result;
    if (!result.Shown()) return state.SkipWithError("the play did not reach its result");
    const bench_support::FrameCounts counts;
    for (auto _ : state) result.Play().Drawing().DrawWorld();
    counts.Report(state, result.Play().Drawing().LastDrawCount());
}
BENCHMARK(BM_ResultPopupDraw)->Unit(benchmark::kMicrosecond);

void BM_BareSdlResultQuads(benchmark::State& state) {
    ResultPopup result;
    if (!result.Shown()) return state.SkipWithError("the play did not reach its result");
    bench_support::BareScreen like =
        bench_support::BareScreenOf(result.Play().Driver().GetWorld(), result.Play().Drawing());
    bench_support::BareSdlQuads bare(like.pictures, std::move(like.quads));
    const bench_support::FrameCounts counts;
    for (auto _ : state) bare.DrawFrame();
    counts.Report(state, bare.QuadCount());
}
BENCHMARK(BM_BareSdlResultQuads)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
