// The executable's exit code tells the truth: a start-up that cannot find or read the game's
// resources, a screenshot or report that could not be written, or a window that nobody can see
// ends the run in failure, with a line saying why. Each case runs the real executable headless.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "engine/prefs/preference_store.h"
#include "tests/support/game_process.h"
#include "tests/support/temp_folder.h"
#include "tests/ui/game_session.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ProcessRun;

constexpr const char* kFewFrames = " --headless --fixed-dt 0.05 --frames 4";

std::string Quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

// The game's executable placed at `folder`/bin, as an installed copy would be (linked when it can be).
fs::path PlaceExecutable(const fs::path& folder) {
    const fs::path bin = folder / "bin";
    fs::create_directories(bin);
    std::error_code linked;
    fs::create_hard_link(NUKLETS_GAME_EXE, bin / "nuklets", linked);
    if (linked) fs::copy_file(NUKLETS_GAME_EXE, bin / "nuklets");
    return bin / "nuklets";
}

struct ResourcesCase {
    const char* name;
    bool installedCopy;  // the executable at <temp>/bin instead of the build tree's
    bool installedData;  // <temp>/share/nuklets holds the resources
    const char* assets;  // --assets, relative to <temp>; null: not given
    int exitCode;
    std::vector<std::string> said;  // "{T}" stands for the temporary folder
};

class StartupResources : public ::testing::TestWithParam<ResourcesCase> {};

TEST_P(StartupResources, AreFoundOrTheRunStopsBeforeAWindowNamingTheFoldersTried) {
    const ResourcesCase& c = GetParam();
    // Beside the build tree, so the executable can be linked rather than copied.
    testing_support::TempFolder folder(NUKLETS_BINARY_DIR);
    const fs::path exe = c.installedCopy ? PlaceExecutable(folder.Path()) : fs::path(NUKLETS_GAME_EXE);
    if (c.installedData) {
        fs::create_directories(folder.Path() / "share");
        fs::create_directory_symlink(fs::path(NUKLETS_SOURCE_DIR) / "assets",
                                     folder.Path() / "share" / "nuklets");
    }
    const fs::path elsewhere = folder.Path() / "elsewhere";
    fs::create_directories(elsewhere);
    const std::string assets = c.assets ? " --assets " + Quoted(folder.Path() / c.assets) : "";
    const ProcessRun run = testing_support::RunCommand(
        folder.Path(), "cd " + Quoted(elsewhere) + " && " + Quoted(exe) + kFewFrames + " --data-dir " +
                           Quoted(folder.Path() / "data") + assets);

    EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
    for (std::string said : c.said) {
        for (std::size_t at; (at = said.find("{T}")) != std::string::npos;)
            said.replace(at, 3, folder.Path().string());
        EXPECT_NE(run.output.find(said), std::string::npos) << said << "\n" << run.output;
    }
    if (c.exitCode != 0) {
        EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << "one line:\n" << run.output;
        EXPECT_FALSE(fs::exists(folder.Path() / "data")) << "nothing started";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartupResources,
    ::testing::Values(
        ResourcesCase{"AGivenFolderWithoutTables",
                      false,
                      false,
                      "nowhere",
                      1,
                      {"nuklets: no resources found: none of {T}/nowhere holds Table", "--assets DIR"}},
        ResourcesCase{"ACopyWithNothingAroundIt",
                      true,
                      false,
                      nullptr,
                      1,
                      {"none of {T}/bin/assets, {T}/share/nuklets, assets holds Table", "--assets DIR"}},
        ResourcesCase{"TheBuildTreeFromAnotherFolder",
                      false,
                      false,
                      nullptr,
                      0,
                      {"Table Load : StageTable", "SceneMgr TransitionScene OK = CI"}},
        ResourcesCase{"AnInstalledTreeFromAnotherFolder",
                      true,
                      true,
                      nullptr,
                      0,
                      {"Table Load : StageTable", "SceneMgr TransitionScene OK = CI"}}),
    [](const ::testing::TestParamInfo<ResourcesCase>& test) { return std::string(test.param.name); });

// A run over a copy of the assets with its own data folder.
class FailingRun : public ::testing::Test {
protected:
    ProcessRun Run(const std::string& flags, const std::string& before = "") const {
        return testing_support::RunCommand(folder.Path(), before + std::string(NUKLETS_GAME_EXE) +
                                                              " --data-dir " + Quoted(Data()) + " --assets " +
                                                              Quoted(assets.Path()) + " " + flags);
    }
    fs::path Data() const { return folder.Path() / "data"; }
    testing_support::TempFolder folder;
    ui_test::AssetsCopy assets;
};

TEST_F(FailingRun, AMissingTableStopsTheStartUpAndTheRunFailsAtItsLimit) {
    assets.Remove("Table/SongTable.xml");
    const ProcessRun run = Run(kFewFrames);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("ERROR: no resource 'Table/SongTable'"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("SceneMgr TransitionScene"), std::string::npos) << "no scene starts\n"
                                                                              << run.output;
}

TEST_F(FailingRun, ADirectPlayOnABrokenTableNeverPlaysNorSaves) {
    const std::string expTable = testing_support::FileText(assets.Path() / "Table/ExpTable.xml");
    assets.Write("Table/ExpTable.xml", expTable.substr(0, expTable.size() / 2));
    const fs::path report = folder.Path() / "plays.jsonl";
    const ProcessRun run =
        Run(std::string(kFewFrames) + " --stage 1 --song 1 --autoplay --report " + Quoted(report));
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("ExpTable"), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(report));
    auto store = engine::PreferenceStore::Open(Data());
    ASSERT_TRUE(store) << store.GetError().Describe();
    for (const char* key : {"UserExp", "UserLevel", "StageExp", "CurrentStage", "PlayTime"})
        EXPECT_FALSE(store.Value()->HasKey(key)) << key;
}

struct UnwritableCase {
    const char* name;
    const char* target;  // relative to the temporary folder
    const char* before;  // shell commands before the game starts
};

class UnwritableScreenshot : public FailingRun, public ::testing::WithParamInterface<UnwritableCase> {};

TEST_P(UnwritableScreenshot, IsAnErrorAndAFailedRunAndLeavesNoPartOfAFile) {
    const UnwritableCase& c = GetParam();
    fs::create_directories(folder.Path() / "a_folder");
    const fs::path target = folder.Path() / c.target;
    const ProcessRun run =
        Run(std::string(kFewFrames) + " --screenshot " + Quoted(target) + "@0.05", c.before);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("ERROR: Renderer - screenshot failed: " + target.string()), std::string::npos)
        << run.output;
    EXPECT_FALSE(fs::is_regular_file(target));
    EXPECT_FALSE(fs::exists(target.string() + ".part"));
}

// A file size limit stands in for a full disk: writes past it fail as they would on one (the
// signal it raises is ignored, as the shell passes the ignored signal on).
INSTANTIATE_TEST_SUITE_P(
    Cases, UnwritableScreenshot,
    ::testing::Values(UnwritableCase{"AMissingFolder", "missing/shot.png", ""},
                      UnwritableCase{"AFolderInTheWay", "a_folder", ""},
                      UnwritableCase{"AFullDisk", "shot.png", "trap '' XFSZ; ulimit -f 64; "}),
    [](const ::testing::TestParamInfo<UnwritableCase>& test) { return std::string(test.param.name); });

TEST_F(FailingRun, APlayReportThatCannotBeWrittenFailsTheRunAndKeepsTheProgress) {
    const fs::path report = folder.Path() / "missing" / "plays.jsonl";
    const ProcessRun run = Run(
        "--headless --fixed-dt 0.05 --seconds 400 --stage 1 --song 1 --autoplay --report " + Quoted(report));
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("ERROR: " + report.string() + ": could not write the play report"),
              std::string::npos)
        << run.output;
    auto store = engine::PreferenceStore::Open(Data());
    ASSERT_TRUE(store) << store.GetError().Describe();
    EXPECT_GT(store.Value()->GetInt("UserLevel"), 1) << "the play itself counted";
}

TEST_F(FailingRun, AWindowOnADriverThatShowsNothingIsRefusedWithAHintAtHeadless) {
    const ProcessRun run = Run("--frames 4", "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("video driver is 'dummy'); run with --headless"), std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("Table Load"), std::string::npos) << "nothing started\n" << run.output;
}

}  // namespace
