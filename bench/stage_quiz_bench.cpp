// The stage loop's popups in the real game headless: opening the stage start popup with every song
// of the catalogue listed (the highest user level), entering the stage quiz (its first question
// drawn and laid out), and a whole frame (update and drawing) while a question waits for its
// answer, with the heap allocations such a frame makes (goal: none).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app_root/game_entry.h"
#include "bench/heap_counter.h"
#include "engine/runtime/headless_driver.h"
#include "progress/game_mgr.h"
#include "quiz/ui_popup_quiz.h"
#include "scenes/scene_mgr.h"
#include "stage/ui_popup_stage_start.h"
#include "ui/ui_mgr.h"

namespace {

using namespace engine;
using Framework::Scene::SceneID;
using Framework::Scene::SceneMgr;
using Framework::UI::UIMgr;

// Boots the game headless once and times popup work inside that one running game. Session() builds
// the shared game on its first call, and each benchmark calls it before touching UIMgr, so
// whichever runs first pays for the boot outside its timed loop. The popup manager is shared state
// too: each benchmark closes its popups and runs one more frame before the next measurement. The
// frame benchmark reads the global allocation counter around its loop instead of resetting it.
class TitleSession {
public:
    TitleSession() {
        _data = std::filesystem::temp_directory_path() / "nuklets_stage_quiz_bench";
        // The folder name is fixed, so what an interrupted run left there is deleted before the
        // game starts.
        std::filesystem::remove_all(_data);
        RuntimeOptions options;
        options.assetsRoot = std::filesystem::path(NUKLETS_SOURCE_DIR) / "assets";
        options.dataFolder = _data;
        _driver = std::make_unique<HeadlessDriver>(options, 1.0 / 60.0);
        Framework::RegisterGame(_driver->GetRuntime());
        _driver->Start();
        // The limit of 1200 frames at 1/60 s comes to 20 s of game time.
        _driver->RunUntil([] { return SceneMgr::Instance().CurrentSceneID() == SceneID::INTRO; }, 1200);
        Framework::GameMgr::Instance().SetUserLevel(55);
        Framework::GameMgr::Instance().Play().SetCurrentStage(1);
    }
    ~TitleSession() {
        // The driver was given this folder, so it is destroyed first and the folder deleted after
        // it. The error_code overload keeps a failed delete from throwing out of the destructor.
        _driver.reset();
        std::error_code ignored;
        std::filesystem::remove_all(_data, ignored);
    }
    HeadlessDriver& Driver() { return *_driver; }

private:
    std::filesystem::path _data;
    std::unique_ptr<HeadlessDriver> _driver;
};

TitleSession& Session() {
    static TitleSession session;
    return session;
}

void BM_OpenStageStartWithEverySong(benchmark::State& state) {
    Session();
    UIMgr& ui = UIMgr::Instance();
    double songs = 0;
    for (auto _ : state) {
        auto* popup = dynamic_cast<Framework::UI::UIPopupStageStart*>(ui.AddUIPopup("UIPopupStageStart"));
        popup->SetStage(1, 1, 1);
        songs = static_cast<double>(popup->ListedSongs().size());
        // Closing the popup and running the frame after it are housekeeping, kept out of the
        // measured time.
        state.PauseTiming();
        ui.CloseAllPopup();
        Session().Driver().RunFrames(1);
        state.ResumeTiming();
    }
    state.counters["songs_listed"] = songs;
}
BENCHMARK(BM_OpenStageStartWithEverySong)->Unit(benchmark::kMillisecond);

void BM_EnterQuiz(benchmark::State& state) {
    Session();
    UIMgr& ui = UIMgr::Instance();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ui.AddUIPopup("UIPopupQuiz"));
        state.PauseTiming();
        ui.CloseAllPopup();
        Session().Driver().RunFrames(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EnterQuiz)->Unit(benchmark::kMillisecond);

void BM_FrameWhileAQuestionWaits(benchmark::State& state) {
    HeadlessDriver& driver = Session().Driver();
    UIMgr& ui = UIMgr::Instance();
    ui.AddUIPopup("UIPopupQuiz");
    // Plays through the countdown and half a second more before the counter is read, so the
    // allocations of opening the popup are not charged to the waiting frames.
    driver.RunSeconds(Framework::UI::UIPopupQuiz::kCountDownSeconds + 0.5);
    const std::uint64_t before = bench_support::g_allocations.load();
    for (auto _ : state) driver.RunFrames(1);
    state.counters["heap_allocations_per_frame"] =
        static_cast<double>(bench_support::g_allocations.load() - before) /
        static_cast<double>(state.iterations());
    ui.CloseAllPopup();
    driver.RunFrames(1);
}
// A fixed count of 600 frames, 10 s of game time at 1/60 s, instead of a count the library picks
// from the time a frame takes.
BENCHMARK(BM_FrameWhileAQuestionWaits)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
