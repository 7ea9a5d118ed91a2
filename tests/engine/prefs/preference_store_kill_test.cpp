// A writer process is killed with SIGKILL at random moments, landing in its start-up, its open, its
// batches and its commits; every time, the store must open with the last batch whole or absent.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <thread>

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "tests/engine/prefs/file_bytes.h"
#include "tests/helpers/prefs_writer.h"

extern char** environ;

namespace engine {
namespace {

using std::chrono::microseconds;

// Starts the writer on `folder` with its standard output going to `output`.
pid_t SpawnWriter(const std::filesystem::path& folder, int output) {
    std::string program = NUKLETS_HELPER_prefs_writer;
    std::string argument = folder.string();
    char* argv[] = {program.data(), argument.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    pid_t child = -1;
    const int failed = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed == 0 ? child : -1;
}

// True when the child was still running, so that SIGKILL is what ended it.
bool KillAndReap(pid_t child) {
    int status = 0;
    if (::kill(child, SIGKILL) != 0 || waitpid(child, &status, 0) != child) return false;
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// How long the writer takes from its start to an open store, the longest of a few runs: sanitizers
// and slow machines stretch it far beyond a plain build's few milliseconds.
Result<microseconds> StartUpTime(const std::filesystem::path& folder) {
    microseconds longest{0};
    for (int run = 0; run < 3; ++run) {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) return Error{"cannot make a pipe"};
        const auto start = std::chrono::steady_clock::now();
        const pid_t writer = SpawnWriter(folder, ends[1]);
        close(ends[1]);
        char line[16];
        const bool ready = writer > 0 && read(ends[0], line, sizeof line) > 0;
        longest = std::max(
            longest, std::chrono::duration_cast<microseconds>(std::chrono::steady_clock::now() - start));
        close(ends[0]);
        if (writer > 0) KillAndReap(writer);
        if (!ready) return Error{"the writer never said it was ready", NUKLETS_HELPER_prefs_writer};
    }
    return longest;
}

// The batch number that all keys hold, 0 when none is there yet; an error when the keys disagree.
Result<int> ReadBatchNumber(const std::filesystem::path& folder) {
    auto opened = PreferenceStore::Open(folder);
    if (!opened) return opened.GetError();
    const PreferenceStore& store = *opened.Value();
    int present = 0;
    for (int key = 0; key < prefs_writer::kKeyCount; ++key)
        present += store.HasKey(prefs_writer::KeyName(key)) ? 1 : 0;
    if (present == 0) return 0;
    if (present != prefs_writer::kKeyCount) {
        return Error{std::to_string(present) + " of the batch's keys are present", store.File().string()};
    }
    const int batch = store.GetInt(prefs_writer::KeyName(0), -1);
    for (int key = 1; key < prefs_writer::kKeyCount; ++key) {
        const std::string name = prefs_writer::KeyName(key);
        const bool same = prefs_writer::HoldsInt(key) ? store.GetInt(name, -1) == batch
                                                      : store.GetString(name) == prefs_writer::TextFor(batch);
        if (!same) return Error{name + " is not from batch " + std::to_string(batch), store.File().string()};
    }
    return batch;
}

TEST(PreferenceStoreKill, EveryBatchIsWholeAfterSigkillAtRandomMoments) {
    constexpr int kKills = 200;
    prefs_test::TempFolder folder;
    const LogCapture log;
    const Result<microseconds> startUp = StartUpTime(folder.Path());
    ASSERT_TRUE(startUp.Ok()) << startUp.GetError().Describe();
    const Result<int> first = ReadBatchNumber(folder.Path());
    ASSERT_TRUE(first.Ok()) << first.GetError().Describe();

    // From well before the store is open to some 30 ms of batches after it; twice the measured
    // start-up, since a loaded machine (a parallel test run) starts the writer more slowly later.
    std::uniform_int_distribution<long> delay(startUp.Value().count() / 4,
                                              (startUp.Value() * 2 + microseconds(30000)).count());
    std::mt19937 random(20261223);
    const int quiet = open("/dev/null", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(quiet, 0);
    const auto start = std::chrono::steady_clock::now();
    int last = first.Value();
    int killsAfterProgress = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const pid_t writer = SpawnWriter(folder.Path(), quiet);
        ASSERT_GT(writer, 0) << "cannot start " << NUKLETS_HELPER_prefs_writer;
        std::this_thread::sleep_for(microseconds(delay(random)));
        ASSERT_TRUE(KillAndReap(writer)) << "the writer stopped by itself, kill " << kill;

        const Result<int> batch = ReadBatchNumber(folder.Path());
        ASSERT_TRUE(batch.Ok()) << "kill " << kill << ": " << batch.GetError().Describe();
        ASSERT_GE(batch.Value(), last) << "kill " << kill << ": the store went back in time";
        killsAfterProgress += batch.Value() > last ? 1 : 0;
        last = batch.Value();
        ASSERT_EQ(log.Count(LogLevel::Error, ""), 0u) << log.Lines().back().text;
    }
    close(quiet);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("writer start-up %.1f ms; %d kills in %.1f s, %d after new batches, last batch %d\n",
                static_cast<double>(startUp.Value().count()) / 1000.0, kKills, seconds, killsAfterProgress,
                last);
    EXPECT_GT(killsAfterProgress, kKills / 4) << "too few kills landed after the writer got going";
}

}  // namespace
}  // namespace engine
