// A writer process is killed with SIGKILL at random moments, landing in its start-up, its open, its
// batches and its commits; every time, the store must open with the last batch whole or absent.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "tests/engine/prefs/temp_folder.h"
#include "tests/helpers/prefs_writer.h"

extern char** environ;

namespace engine {
namespace {

pid_t SpawnWriter(const std::filesystem::path& folder) {
    std::string program = NUKLETS_HELPER_prefs_writer;
    std::string argument = folder.string();
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = -1;
    return posix_spawn(&child, program.c_str(), nullptr, nullptr, argv, environ) == 0 ? child : -1;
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
    std::mt19937 random(20261223);
    std::uniform_int_distribution<int> delayMicroseconds(1000, 30000);
    const LogCapture log;
    const auto start = std::chrono::steady_clock::now();
    int last = 0;
    int killsAfterProgress = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const pid_t writer = SpawnWriter(folder.Path());
        ASSERT_GT(writer, 0) << "cannot start " << NUKLETS_HELPER_prefs_writer;
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ASSERT_EQ(::kill(writer, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer stopped by itself, kill " << kill;

        const Result<int> batch = ReadBatchNumber(folder.Path());
        ASSERT_TRUE(batch.Ok()) << "kill " << kill << ": " << batch.GetError().Describe();
        ASSERT_GE(batch.Value(), last) << "kill " << kill << ": the store went back in time";
        killsAfterProgress += batch.Value() > last ? 1 : 0;
        last = batch.Value();
        ASSERT_EQ(log.Count(LogLevel::Error, ""), 0u) << log.Lines().back().text;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%d kills in %.1f s; %d found new batches, last batch %d\n", kKills, seconds,
                killsAfterProgress, last);
    EXPECT_GT(killsAfterProgress, kKills / 4) << "too few kills landed after the writer got going";
}

}  // namespace
}  // namespace engine
