// The whole stage loop as a player meets it, through the real executable from fresh progress: the
// committed script scripts/loop/whole_loop.txt presses everything, the bot plays the notes, and
// the run leaves its report line, its log and the saved progress to check. With NUKLETS_SHOTS set
// to a folder the pictures of each step are copied there as loop_*.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/prefs/preference_store.h"
#include "tests/support/file_text.h"
#include "tests/support/game_process.h"
#include "tests/support/temp_folder.h"
#include "tests/ui/game_session.h"

namespace {

namespace fs = std::filesystem;

struct Step {
    const char* name;
    const char* seconds;
};
// One picture per step, at times the script's presses leave room for.
constexpr Step kSteps[] = {{"title", "6.3"},          {"map", "9.8"},        {"stage_start", "12.5"},
                           {"quiz_question", "16.4"}, {"quiz_answer", "17"}, {"play", "100"},
                           {"result", "173"},         {"map_card", "178.5"}, {"stage_start_item", "184.5"}};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

std::size_t Count(const std::vector<std::string>& lines, const std::string& fragment) {
    return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(fragment) != std::string::npos;
    }));
}

TEST(WholeLoopScript, FromFreshProgressTheScriptPlaysTitleMapStartQuizPlayResultAndBackToTheMap) {
    testing_support::TempFolder folder;
    const fs::path script = fs::path(NUKLETS_SOURCE_DIR) / "scripts/loop/whole_loop.txt";
    const fs::path data = folder.Path() / "data", report = folder.Path() / "plays.jsonl";
    std::string shots;
    for (const Step& step : kSteps)
        shots += " --screenshot " + (folder.Path() / (std::string(step.name) + ".png")).string() + "@" +
                 step.seconds;

    const testing_support::ProcessRun run = testing_support::RunCommand(
        folder.Path(), std::string(NUKLETS_GAME_EXE) +
                           " --headless --fixed-dt 0.0333333 --seconds 190 --seed 1" +
                           " --autoplay --report " + report.string() + " --data-dir " + data.string() +
                           " --assets " + NUKLETS_SOURCE_DIR + "/assets --script " + script.string() + shots);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<std::string> lines = Lines(run.output);

    EXPECT_TRUE(ui_test::InOrder(
        lines, {"SceneMgr TransitionScene OK = INTRO", "whole_loop.txt:9 tap 0 (0, -196)",
                "SceneMgr TransitionScene OK = STAGE", "OnEnter : Framework.UI.UIPopupStageStart",
                "OnEnter : Framework.UI.UIPopupQuiz", "SceneMgr TransitionScene OK = GAME",
                "OnEnter : Framework.UI.UIPopupGameEnd", "whole_loop.txt:27 tap 0 (170, -248)",
                "OnEnter : Framework.UI.UIStage", "OnEnter : Framework.UI.UIPopupLAB",
                "SceneMgr TransitionScene OK = STAGE", "whole_loop.txt:29 tap 0 (426, 144)",
                "OnEnter : Framework.UI.UIPopupStageStart", "OnEnter : Framework.UI.UIPopupQuiz"}));
    EXPECT_EQ(Count(lines, "OnEnter : Framework.UI.UIPopupLAB"), 1u) << "helium's card greets the map once";
    EXPECT_EQ(Count(lines, "SceneMgr TransitionScene OK = GAME"), 1u)
        << "one play; the second start ends in its quiz";

    // The one play the bot made, every note Perfect, completing the first stage.
    std::ifstream plays(report);
    std::string line, more;
    ASSERT_TRUE(std::getline(plays, line)) << run.output;
    EXPECT_FALSE(std::getline(plays, more)) << "one line for the one play";
    for (const std::string field :
         {"\"stage\":1,", "\"notes\":90,", "\"perfect\":90,", "\"bad\":0,", "\"user_exp_gain\":25330,",
          "\"user_level\":4,", "\"complete_stage\":1,", "\"hits\":90,", "\"early\":0,", "\"late\":0,"})
        EXPECT_NE(line.find(field), std::string::npos) << field << " in " << line;

    // What the loop saved, read back from the store.
    auto opened = engine::PreferenceStore::Open(data);
    ASSERT_TRUE(opened) << opened.GetError().Describe();
    const engine::PreferenceStore& store = *opened.Value();
    EXPECT_EQ(store.GetString("QuizPercent"), "1-4") << "four answers counted, the first slot right once";
    EXPECT_EQ(store.GetString("Item"), "4-0")
        << "the right answer won a No Ads item, the second start used it";
    EXPECT_EQ(store.GetString("StageExp"), "4950") << "the play's stage experience, up to the stage's whole";
    EXPECT_EQ(store.GetString("UserExp"), "25330");
    EXPECT_EQ(store.GetInt("UserLevel"), 4) << "the level is saved with the experience";
    EXPECT_EQ(store.GetInt("CompleteStage"), 1);
    for (const std::string done : {"Quiz-1", "StageStart-1"})
        EXPECT_NE(store.GetString("Tutorial").find(done), std::string::npos) << done;

    // A picture of every step, none the same as the one before.
    const char* copyTo = std::getenv("NUKLETS_SHOTS");
    std::string previous;
    for (const Step& step : kSteps) {
        const fs::path shot = folder.Path() / (std::string(step.name) + ".png");
        ASSERT_TRUE(fs::exists(shot)) << shot << "\n" << run.output;
        const std::string pixels = testing_support::FileText(shot);
        EXPECT_NE(pixels, previous) << step.name;
        previous = pixels;
        if (copyTo)
            fs::copy_file(shot, fs::path(copyTo) / ("loop_" + std::string(step.name) + ".png"),
                          fs::copy_options::overwrite_existing);
    }
}

}  // namespace
