// The game's executable as a player meets it, headless on a fixed clock: an input script presses
// the title's start button, and screenshots catch the logo, the title and the stage map.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/file_text.h"
#include "tests/support/game_process.h"
#include "tests/support/temp_folder.h"
#include "tests/ui/game_session.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

// Runs the game with `flags` after the usual headless ones; the exit status and everything it printed.
testing_support::ProcessRun RunGame(const testing_support::TempFolder& folder, const std::string& flags) {
    return testing_support::RunCommand(folder.Path(), std::string(NUKLETS_GAME_EXE) +
                                                          " --headless --data-dir " +
                                                          (folder.Path() / "data").string() + " --assets " +
                                                          NUKLETS_SOURCE_DIR + "/assets " + flags);
}

// The logo leaves 0.1 s in, its movie runs about 3.6 s and a switch fades for 2.1 s, so the title
// is up by 6 s at the latest; the press at 6.5 s brings the stage map 2.1 s later.
TEST(ExecutableFlow, AScriptedPressOnStartLeadsFromTheLogoThroughTheTitleToTheStageMap) {
    testing_support::TempFolder folder;
    const fs::path script = folder.Path() / "press_start.txt";
    std::ofstream(script) << "# the title's start button\n6.5 tap 0 -196\n";
    const fs::path logo = folder.Path() / "logo.png";
    const fs::path title = folder.Path() / "title.png";
    const fs::path stage = folder.Path() / "stage.png";

    const testing_support::ProcessRun run =
        RunGame(folder, "--fixed-dt 0.0333333 --seconds 9.2 --script " + script.string() + " --screenshot " +
                            logo.string() + "@0.05 --screenshot " + title.string() + "@6.3 --screenshot " +
                            stage.string() + "@9");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const fs::path& shot : {logo, title, stage})
        ASSERT_TRUE(fs::exists(shot)) << shot << "\n" << run.output;
    const std::string logoPixels = testing_support::FileText(logo),
                      titlePixels = testing_support::FileText(title),
                      stagePixels = testing_support::FileText(stage);
    EXPECT_NE(logoPixels, titlePixels);
    EXPECT_NE(titlePixels, stagePixels);
    EXPECT_NE(logoPixels, stagePixels);
    EXPECT_TRUE(ui_test::InOrder(
        Lines(run.output),
        {"SceneMgr TransitionScene OK = CI", "screenshot " + logo.string(),
         "SceneMgr TransitionScene OK = INTRO", "screenshot " + title.string(),
         "InputScript - " + script.string() + ":2 tap 0 (0, -196)", "LoadUI : Prefabs/UI/UIStage",
         "SceneMgr TransitionScene OK = STAGE", "screenshot " + stage.string()}));
}

TEST(ExecutableFlow, ABadScriptStopsTheStartWithItsFileAndLine) {
    testing_support::TempFolder folder;
    const fs::path script = folder.Path() / "typo.txt";
    std::ofstream(script) << "1.0 tap 0 -196\n2.0 tapp 0 -196\n";
    const testing_support::ProcessRun run = RunGame(folder, "--frames 1 --script " + script.string());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("nuklets: " + script.string() + ":2: unknown verb 'tapp'"), std::string::npos)
        << run.output;
    EXPECT_FALSE(fs::exists(folder.Path() / "data")) << "nothing started";
}

}  // namespace
