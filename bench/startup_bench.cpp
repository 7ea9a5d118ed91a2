// Start-up: from creating the runtime with the game registered to the end of the first frame that
// draws something (the logo screen), headless at 1280x720 on a fixed clock, with a fresh preference
// store as on a first start. The logo's movie starts 0.1 s of frame time in, after that frame, so
// the movie's length is not part of it. Goal: under 200 ms.
//
// As a player pays it: the game binary run as a whole process, from exec to the runtime's line for
// its first drawn frame (so the dynamic loader and the libraries' start-up are in it), with a warm
// and a cold file cache, and to the process's exit after that one frame.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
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

// The game binary run as a whole process, from exec to a line of its log. A cold start first drops
// from the page cache the binary, the libraries it links (listed by ldd once, before any run) and
// the assets (posix_fadvise DONTNEED: pages another process has mapped, such as the C library's,
// stay, so this is "cold" for everything the game alone uses).
struct ProcessStart {
    std::string binary;
    bool screenshot = false;  // a screenshot of the first frame, or that frame drawn as in a window
    std::string mark;         // the log line that ends the measurement
    bool cold = false;
};

struct ProcessTimes {
    double mark = 0.0;
    double exit = 0.0;
};

std::vector<std::filesystem::path> FilesOf(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files.push_back(entry.path());
    return files;
}

std::vector<std::filesystem::path> LinkedLibraries(const std::string& binary) {
    std::vector<std::filesystem::path> libraries;
    std::unique_ptr<FILE, int (*)(FILE*)> listing(popen(("ldd '" + binary + "'").c_str(), "r"), pclose);
    if (!listing) return libraries;
    char line[1024];
    while (std::fgets(line, sizeof line, listing.get())) {
        const std::string text = line;
        const std::size_t arrow = text.find("=> /");
        if (arrow == std::string::npos) continue;
        const std::size_t end = text.find(" (", arrow);
        libraries.push_back(std::filesystem::canonical(text.substr(arrow + 3, end - arrow - 3)));
    }
    return libraries;
}

void DropFromPageCache(const std::vector<std::filesystem::path>& files) {
    for (const std::filesystem::path& file : files) {
        const int descriptor = open(file.c_str(), O_RDONLY);
        if (descriptor < 0) continue;
        posix_fadvise(descriptor, 0, 0, POSIX_FADV_DONTNEED);
        close(descriptor);
    }
}

std::optional<ProcessTimes> RunGameOnce(const ProcessStart& start, const std::filesystem::path& folder) {
    const std::string assets = (std::filesystem::path(NUKLETS_SOURCE_DIR) / "assets").string();
    std::vector<std::string> words{start.binary, "--headless", "--frames",   "1",
                                   "--assets",   assets,       "--data-dir", (folder / "data").string()};
    if (start.screenshot) {
        words.insert(words.end(), {"--screenshot", (folder / "first.png").string() + "@0"});
    } else {
        words.push_back("--draw-every-frame");
    }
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
    const auto begun = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return std::nullopt;
    }
    const auto since = [&begun] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
    };
    ProcessTimes times;
    std::string log;
    char chunk[4096];
    for (ssize_t got; (got = read(out[0], chunk, sizeof chunk)) > 0;) {
        log.append(chunk, static_cast<std::size_t>(got));
        if (times.mark == 0.0 && log.find(start.mark) != std::string::npos) times.mark = since();
    }
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    times.exit = since();
    if (times.mark == 0.0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return times;
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void BM_WholeProcess(benchmark::State& state, const ProcessStart& start) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() /
                                       ("nuklets-process-bench-" + std::to_string(std::random_device{}()));
    std::vector<std::filesystem::path> evicted;
    if (start.cold) {
        evicted = LinkedLibraries(start.binary);
        evicted.push_back(start.binary);
        for (const auto& file : FilesOf(std::filesystem::path(NUKLETS_SOURCE_DIR) / "assets"))
            evicted.push_back(file);
    }
    std::vector<double> marks;
    std::vector<double> exits;
    int run = 0;
    for (auto _ : state) {
        DropFromPageCache(evicted);
        const std::optional<ProcessTimes> times = RunGameOnce(start, root / std::to_string(run++));
        if (!times) {
            state.SkipWithError("the game did not start and log its first frame");
            break;
        }
        state.SetIterationTime(times->mark);
        marks.push_back(1000.0 * times->mark);
        exits.push_back(1000.0 * times->exit);
    }
    state.counters["median_ms"] = Median(marks);
    state.counters["exit_ms"] = Median(exits);
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

// Each start warm and cold. To the first drawn frame: the frame drawn as a window draws it, ended by
// the runtime's line. To the first screenshot: the same frame and the PNG written of it, which any
// build of the game can do, so NUKLETS_BASELINE_GAME=<an older binary> measures it beside this one.
void RegisterProcessBenchmarks() {
    const auto add = [](const std::string& name, ProcessStart start) {
        for (const bool cold : {false, true}) {
            start.cold = cold;
            benchmark::RegisterBenchmark((name + (cold ? "/cold" : "/warm")).c_str(), BM_WholeProcess, start)
                ->Unit(benchmark::kMillisecond)
                ->UseManualTime()
                ->Iterations(20);
        }
    };
    add("BM_WholeProcessToFirstDrawnFrame", {NUKLETS_GAME_BINARY, false, "Runtime - first frame drawn"});
    const ProcessStart screenshot{NUKLETS_GAME_BINARY, true, "Renderer - screenshot"};
    add("BM_WholeProcessToFirstScreenshot", screenshot);
    if (const char* baseline = std::getenv("NUKLETS_BASELINE_GAME")) {
        ProcessStart before = screenshot;
        before.binary = baseline;
        add("BM_WholeProcessToFirstScreenshot/baseline", before);
    }
}

}  // namespace

int main(int argc, char** argv) {
    RegisterProcessBenchmarks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
