// Start-up: from creating the runtime with the game registered to the end of the first frame that
// draws something (the logo screen), headless at 1280x720 on a fixed clock, with a fresh preference
// store as on a first start. The logo's movie starts 0.1 s of frame time in, after that frame, so
// the movie's length is not part of it. Goal: under 200 ms.
//
// As a player pays it: the game binary run as a whole process, from exec to the log line of a
// screenshot of its first frame (so the dynamic loader, the libraries' start-up and writing one PNG
// are in it), and to the process's exit after that one frame.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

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

// Runs the game for one frame with a screenshot of it; the seconds from exec to the screenshot's
// log line and to the exit, or nothing when it did not start or took no screenshot.
struct ProcessTimes {
    double firstFrame = 0.0;
    double exit = 0.0;
};
std::optional<ProcessTimes> RunGameOnce(const std::filesystem::path& folder) {
    const std::string data = (folder / "data").string();
    const std::string shot = (folder / "first.png").string() + "@0";
    const std::string assets = (std::filesystem::path(NUKLETS_SOURCE_DIR) / "assets").string();
    std::vector<std::string> words{NUKLETS_GAME_BINARY, "--headless", "--frames",     "1", "--assets", assets,
                                   "--data-dir",        data,         "--screenshot", shot};
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    int out[2];
    if (pipe(out) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return std::nullopt;
    }
    const auto since = [&start] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    ProcessTimes times;
    std::string log;
    char chunk[4096];
    for (ssize_t got; (got = read(out[0], chunk, sizeof chunk)) > 0;) {
        log.append(chunk, static_cast<std::size_t>(got));
        if (times.firstFrame == 0.0 && log.find("Renderer - screenshot") != std::string::npos)
            times.firstFrame = since();
    }
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    times.exit = since();
    if (times.firstFrame == 0.0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return times;
}

void BM_WholeProcessToFirstDrawnFrame(benchmark::State& state) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() /
                                       ("nuklets-process-bench-" + std::to_string(std::random_device{}()));
    double exitSeconds = 0.0;
    int run = 0;
    for (auto _ : state) {
        const std::optional<ProcessTimes> times = RunGameOnce(root / std::to_string(run++));
        if (!times) {
            state.SkipWithError("the game did not start and screenshot its first frame");
            break;
        }
        state.SetIterationTime(times->firstFrame);
        exitSeconds += times->exit;
    }
    state.counters["exit_ms"] = 1000.0 * exitSeconds / static_cast<double>(std::max(run, 1));
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}
BENCHMARK(BM_WholeProcessToFirstDrawnFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
