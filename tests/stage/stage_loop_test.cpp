// The stage loop from the stage screen through the stage start popup, the quiz, the play (the bot
// plays the notes) and the result back to the stage screen, on the real main loop from fresh
// progress: what each step leaves in the stored progress.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app_root/game_app.h"
#include "play/play_report.h"
#include "engine/runtime/runtime.h"
#include "play/auto_player.h"
#include "play/ui_game.h"
#include "tests/stage/stage_loop_session.h"
#include "tests/support/screenshots.h"
#include "tests/support/temp_folder.h"

namespace stage_test {
namespace {

using Framework::Play::AutoPlayer;
using Framework::UI::UIGame;
using testing_support::Shot;

// Adds up the stock of items 1 to 4. The test compares totals because a right answer wins one
// item, and the total holds whichever of the four it is.
int AllItems() {
    int count = 0;
    for (int item = 1; item <= 4; ++item) count += Framework::GameMgr::Instance().GetItemCount(item);
    return count;
}

// One continuous run in which every step builds on the state left by the one before, so the order
// of the blocks cannot be changed. Most checks read the progress manager, the final ones after
// reloading it from the store.
TEST_F(StageLoopTest, StartQuizPlayAndResultLeadBackToTheMapWithEverythingSaved) {
    game.UI().GotoStage();
    ASSERT_GT(game.FramesUntilScene(ui_test::SceneID::STAGE), 0);
    // Two of item 1, so that one is left after the start has used the other up. The total is taken
    // after this, which keeps the gift out of the later difference.
    Game().AddItem(1, 2);
    ASSERT_TRUE(Game().SaveItemData());
    const int itemsBefore = AllItems();

    UIPopupStageStart* start = OpenStageStart(1);
    ASSERT_NE(start, nullptr);
    game.Frames(1);
    Shot(game, "stage_start");
    ASSERT_FALSE(start->Locked());
    Press(*start, "btn_item_1");
    EXPECT_TRUE(start->ItemChecked(0));
    Press(*start, "btn_song");
    Shot(game, "stage_start_songs");
    ASSERT_FALSE(start->ListedSongs().empty());
    Press(*start, "Btn_start");
    EXPECT_EQ(Game().GetItemCount(1), 1) << "one of the chosen item is used up at start";
    EXPECT_EQ(Game().Play().ListItem(), std::vector<int>{1});

    UIPopupQuiz* quiz = QuizAfterCountDown();
    ASSERT_NE(quiz, nullptr);
    Shot(game, "quiz_question");
    int right = 0;
    for (int question = 1; question <= 4; ++question) {
        SCOPED_TRACE(question);
        ASSERT_FALSE(quiz->Answered());
        // Questions 1 and 3 are answered right, 2 and 4 wrong, so `right` ends at 2 and both kinds
        // of answer are seen.
        const bool answerRight = question % 2 == 1;
        Press(*quiz, AnswerButton(answerRight ? quiz->AnswerSlot() : WrongSlot(*quiz)));
        right += answerRight ? 1 : 0;
        if (question == 1) Shot(game, "quiz_right_answer");
        if (question == 2) Shot(game, "quiz_wrong_answer");
        // The fourth answer is the last; there is no next question to press for.
        if (question < 4) {
            game.Frames(15);  // past the click delay
            Press(*quiz, "btn_next");
        }
    }
    EXPECT_FALSE(quiz->FindControl("btn_next")->ActiveSelf()) << "after the fourth answer only play remains";
    // The answer just given started the click delay; without the wait the press on play would be
    // ignored.
    game.Frames(15);
    Press(*quiz, "btn_stop");

    // As --autoplay --report start the game, without --stage: the bot plays what the quiz leads to.
    testing_support::TempFolder reports;
    // The options and the bot are put in place after the press but before the play scene is
    // reached, so that the play starts with both.
    Framework::LaunchOptions launch;
    launch.autoplay = true;
    launch.reportFile = reports.Path() / "plays.jsonl";
    Framework::GameApp::TheAPP::GetGameApp()->SetLaunchOptions(launch);
    Framework::UI::SetPlayReportFile(launch.reportFile);
    game.Root().AddComponent<AutoPlayer>();
    ASSERT_GT(game.FramesUntilScene(ui_test::SceneID::GAME), 0);
    UIGame* play = nullptr;
    // Gives up after 60 * 240 = 14400 frames, four minutes at 60 frames a second, so a play that
    // never ends fails the test instead of hanging it. The screen is fetched anew each frame, and
    // the null check covers frames in which another one is current.
    for (int frame = 0; frame < 60 * 240 && !(play && play->LastScore()); ++frame) {
        game.Frames(1);
        play = game.UI().CurrentUI<UIGame>();
    }
    ASSERT_TRUE(play && play->LastScore()) << "the bot played the song to its result";
    game.Frames(30);
    Shot(game, "play_result");
    // Two more seconds, so that a request to quit would have had time to appear.
    game.Frames(2 * 60);
    EXPECT_FALSE(game.Driver().GetRuntime().QuitRequested())
        << "a play reached through the quiz does not end the run";
    // The report is one line per play. The second read has to fail, which shows that the play was
    // not written twice.
    std::ifstream report(launch.reportFile);
    std::string line, more;
    ASSERT_TRUE(std::getline(report, line));
    EXPECT_FALSE(std::getline(report, more)) << "one line for the one play";
    EXPECT_NE(line.find("\"stage\":1,"), std::string::npos) << line;
    EXPECT_NE(line.find("\"song\":" + std::to_string(Game().CurrentSongIDX()) + ","), std::string::npos)
        << line;
    UIPopupBase* result = game.UI().FindUIPopup("Framework.UI.UIPopupGameEnd");
    ASSERT_NE(result, nullptr);
    Press(*result, "Btn_stage");
    ASSERT_GT(game.FramesUntilScene(ui_test::SceneID::STAGE), 0);

    // What the loop saved, read back from the store.
    Game().LoadData();
    // With two right answers the total changes by -1 + 2 = 1, and adding back the used item gives
    // the 2 of `right`.
    EXPECT_EQ(AllItems() - itemsBefore + 1, right) << "one item used, one won per right answer";
    EXPECT_EQ(Game().QuizTotalCount(), 4);
    EXPECT_EQ(Game().QuizSuccessCount(), right);
    EXPECT_GT(Game().GetStageExp(1), 0);
    EXPECT_GT(Game().UserExp(), 0u);
    EXPECT_EQ(Game().CompleteStage(), 1) << "the bot's play completes the first stage";
    EXPECT_TRUE(Game().DoTutorial("Quiz"));
    EXPECT_TRUE(Game().DoTutorial("StageStart"));
    // The map greets the newly unlocked element with its card, once.
    ASSERT_EQ(game.UI().GetPopupCount(), 1);
    // The card opens by itself on arrival. The flag that asks for it has to be down by now, or the
    // next visit to the map would show it again.
    EXPECT_NE(game.UI().FindUIPopup("Framework.UI.UIPopupLAB"), nullptr);
    EXPECT_FALSE(Game().Play().ShowStageInfo());
    EXPECT_EQ(game.Log().Count(engine::LogLevel::Error, ""), 0u);
}

}  // namespace
}  // namespace stage_test
