// Start-up: from creating the runtime with the game registered to the end of the first frame that
// draws something (the logo screen), headless at 1280x720 on a fixed clock, with a fresh preference
// store as on a first start. The logo's movie starts 0.1 s of frame time in, after that frame, so
// the movie's length is not part of it. Goal: under 200 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "app_root/game_entry.h"
#include "engine/render/renderer.h"
#include "engine/runtime/headless_driver.h"

namespace {

using namespace engine;

constexpr double kMovieStartSeconds = 0.1;
constexpr std::uint64_t kMaxFrames = 60;

void BM_StartUpToFirstDrawnFrame(benchmark::State& state) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() /
                                       ("nuklets-startup-bench-" + std::to_string(std::random_device{}()));
    RuntimeOptions options;
    options.assetsRoot = std::filesystem::path(NUKLETS_SOURCE_DIR) / "assets";
    std::uint64_t frames = 0;
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        options.dataFolder = root / std::to_string(run++);
        state.ResumeTiming();

        auto driver = std::make_unique<HeadlessDriver>(options);
        Framework::RegisterGame(driver->GetRuntime());
        // Offscreen the first frame is drawn only when asked; a player's window draws every frame.
        if (Renderer* drawing = Renderer::Active()) drawing->SetDrawEveryFrame(true);
        const bool drawn = driver->RunUntil(
            [] { return Renderer::Active() && Renderer::Active()->LastDrawCount() > 0; }, kMaxFrames);

        state.PauseTiming();
        frames = driver->GetWorld().Time().FrameCount();
        const double seconds = driver->GetWorld().Time().RealTime();
        driver.reset();
        if (!drawn || seconds >= kMovieStartSeconds) {
            state.SkipWithError("no frame drew before the logo's movie was due");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["frames"] = static_cast<double>(frames);
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}
BENCHMARK(BM_StartUpToFirstDrawnFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
