// A quit asked for while the game starts (SIGTERM, as a session manager sends, or SIGINT from a
// terminal) is honoured there, not only once frames run: the start-up stops before its next step,
// exits cleanly with the quit's code and saves nothing. The store holds an item list of two million
// pairs, so the start-up is still decoding it when the signal comes.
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

pid_t SpawnGame(const fs::path& data, const fs::path& output) {
    std::string program = NUKLETS_GAME_EXE;
    std::string dataDir = data.string();
    std::string args[] = {"--headless", "--fixed-dt", "0.05", "--frames", "40", "--data-dir"};
    char* argv[] = {program.data(), args[0].data(), args[1].data(), args[2].data(), args[3].data(),
                    args[4].data(), args[5].data(), dataDir.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = -1;
    const int failed = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ);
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
    const pid_t game = SpawnGame(data, output);
    ASSERT_GT(game, 0);
    ASSERT_TRUE(WaitForLine(output, kLastTableLine, game)) << testing_support::FileText(output);
    ASSERT_EQ(::kill(game, c.signal), 0);
    int status = 0;
    ASSERT_EQ(waitpid(game, &status, 0), game);
    const std::string said = testing_support::FileText(output);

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

INSTANTIATE_TEST_SUITE_P(Signals, QuitDuringStartUp,
                         ::testing::Values(QuitCase{"Terminate", SIGTERM, "SIGTERM"},
                                           QuitCase{"Interrupt", SIGINT, "SIGINT"}),
                         [](const ::testing::TestParamInfo<QuitCase>& test) {
                             return std::string(test.param.name);
                         });

}  // namespace
