// A quit asked for while the game starts (SIGTERM, as a session manager sends, or SIGINT from a
// terminal) is honoured there, not only once frames run: the start-up stops before its next step,
// exits cleanly with the quit's code and saves nothing. The store holds an item list of two million
// pairs, so the start-up is still decoding it when the signal comes. Once frames run, the next
// frame ends the run the same way.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/prefs/preference_store.h"
#include "tests/support/file_text.h"
#include "tests/support/temp_folder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kStoredPairs = 2'000'000;
// Logged once the tables are read, just before the managers that read the progress start.
constexpr std::string_view kLastTableLine = "Table Load : QuizkindTable";

std::string HugeItemList() {
    std::string text;
    text.reserve(static_cast<std::size_t>(kStoredPairs) * 12);
    for (int key = 1; key <= kStoredPairs; ++key) {
        if (key > 1) text += ',';
        text += std::to_string(key) + "-1";
    }
    return text;
}

// The game, headless on `data` for `seconds` of frame time, printing into `output`.
pid_t SpawnGame(const fs::path& data, const fs::path& output, const char* seconds) {
    std::vector<std::string> words = {NUKLETS_GAME_EXE, "--headless", "--fixed-dt", "0.05",
                                      "--seconds",      seconds,      "--data-dir", data.string()};
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = -1;
    const int failed = posix_spawn(&child, words[0].c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed == 0 ? child : -1;
}

// Waits (bounded, for a run that never gets there) until the game has logged `line`.
bool WaitForLine(const fs::path& output, std::string_view line, pid_t child) {
    for (int polls = 0; polls < 60'000; ++polls) {
        if (testing_support::FileText(output).find(line) != std::string::npos) return true;
        if (waitpid(child, nullptr, WNOHANG) == child) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// Sends `signal` once the game has logged `line`; its exit status, or -1 when it never got there.
int SignalAfter(pid_t game, const fs::path& output, std::string_view line, int signal) {
    if (game <= 0 || !WaitForLine(output, line, game) || ::kill(game, signal) != 0) return -1;
    int status = 0;
    return waitpid(game, &status, 0) == game ? status : -1;
}

struct QuitCase {
    const char* name;
    int signal;
    const char* signalName;
};

class QuitDuringStartUp : public ::testing::TestWithParam<QuitCase> {};

TEST_P(QuitDuringStartUp, StopsBeforeTheNextStepExitsCleanlyAndSavesNothing) {
    const QuitCase& c = GetParam();
    testing_support::TempFolder folder;
    const fs::path data = folder.Path() / "data";
    const std::string items = HugeItemList();
    {
        auto store = engine::PreferenceStore::Open(data);
        ASSERT_TRUE(store) << store.GetError().Describe();
        ASSERT_TRUE(store.Value()->SetString("Item", items));
    }
    const fs::path output = folder.Path() / "output.txt";
    const int status = SignalAfter(SpawnGame(data, output, "2"), output, kLastTableLine, c.signal);
    const std::string said = testing_support::FileText(output);
    ASSERT_NE(status, -1) << said;

    ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal itself\n" << said;
    EXPECT_EQ(WEXITSTATUS(status), 0) << said;
    EXPECT_NE(said.find(std::string("GameApp OnCreate - quit requested (") + c.signalName +
                        "): start-up stopped before "),
              std::string::npos)
        << said;
    EXPECT_EQ(said.find("SceneMgr TransitionScene"), std::string::npos) << "no scene starts\n" << said;
    EXPECT_EQ(said.find("ERROR:"), std::string::npos) << said;
    auto store = engine::PreferenceStore::Open(data);
    ASSERT_TRUE(store) << store.GetError().Describe();
    EXPECT_EQ(store.Value()->GetString("Item"), items) << "the stored list is left as it was";
    EXPECT_FALSE(store.Value()->HasKey("UserLevel")) << "nothing was saved";
}

TEST(QuitOnceFramesRun, EndsTheRunCleanlyAtTheNextFrame) {
    testing_support::TempFolder folder;
    const fs::path output = folder.Path() / "output.txt";
    const int status =
        SignalAfter(SpawnGame(folder.Path() / "data", output, "100000"), output, "OnEnter = INTRO", SIGTERM);
    const std::string said = testing_support::FileText(output);
    ASSERT_NE(status, -1) << said;
    ASSERT_TRUE(WIFEXITED(status)) << said;
    EXPECT_EQ(WEXITSTATUS(status), 0) << said;
    EXPECT_NE(said.find("PlatformEvents - quit requested (SIGTERM)"), std::string::npos) << said;
}

INSTANTIATE_TEST_SUITE_P(Signals, QuitDuringStartUp,
                         ::testing::Values(QuitCase{"Terminate", SIGTERM, "SIGTERM"},
                                           QuitCase{"Interrupt", SIGINT, "SIGINT"}),
                         [](const ::testing::TestParamInfo<QuitCase>& test) {
                             return std::string(test.param.name);
                         });

}  // namespace
