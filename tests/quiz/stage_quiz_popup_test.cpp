// The stage quiz: the count-down, four questions each from the pool of the next stage, one
// statistic per answer and one item per right answer, the double presses, and the way on to play.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "quiz/ui_popup_quiz.h"
#include "tests/quiz/quiz_session.h"

namespace quiz_test {
namespace {

using Framework::UI::UIPopupQuiz;

// Plays the stage quiz through its buttons and checks what it leaves behind: the statistics, the
// items, the marks on screen and the move to the game scene. OpenQuiz sets the stage and opens the
// popup, CountDown leads to the first question, and ClickDelay has to pass before the next
// question is asked for. Items are compared as a difference of two AllItems sums, so a test need
// not know which of the four items a right answer gave. The later fixtures run the same popup over
// copies of the assets with pools or questions cut out.
int AllItems() {
    int count = 0;
    for (int item = 1; item <= 4; ++item) count += GameMgr::Instance().GetItemCount(item);
    return count;
}

class StageQuizTest : public QuizSession {
protected:
    // The popup is opened by name alone and draws its first question at once, so the stage has to
    // be set before it opens.
    UIPopupQuiz* OpenQuiz(int stage) {
        Game().Play().SetCurrentStage(stage);
        return Open<UIPopupQuiz>("UIPopupQuiz");
    }
    // Answers the four questions, right where `rights` says so, each from the pool it must come from.
    void PlayFour(UIPopupQuiz& quiz, int stage, const std::vector<bool>& rights) {
        for (int k = 1; k <= 4; ++k) {
            SCOPED_TRACE(k);
            // Question k belongs to stage + k - 1, so a quiz opened at stage 5 draws from the
            // pools 5, 6, 7 and 8.
            EXPECT_TRUE(FromPool(quiz, stage + k - 1))
                << "question " << k << " from the pool of stage " << stage + k - 1;
            Answer(quiz, rights[k - 1]);
            // After the fourth answer nothing more is pressed or waited for; a test that goes on
            // from here waits for the click delay itself.
            if (k < 4) {
                // Without this wait the press on next could fall within the click delay and be
                // ignored, leaving the old question in place.
                ClickDelay();
                Press(quiz, "btn_next");
            }
        }
    }
};

TEST_F(StageQuizTest, TheCountDownShowsThreeTwoOneThenTheFirstQuestion) {
    UIPopupQuiz* quiz = OpenQuiz(1);
    ASSERT_NE(quiz, nullptr);
    EXPECT_EQ(game.Calls(), std::vector<std::string>{"effect Sound/backsound/soundFX/ready once"});
    auto* digit = quiz->FindControl<engine::Text>("txt_R_countdown");
    std::vector<std::string> shown;
    // The text is read before each frame runs, so the digit that stands there on opening is caught
    // too, and it is noted only when it changes. The 124 frames cover the two seconds of the
    // count-down and a little more.
    for (int frame = 0; frame < 2 * kFps + 4; ++frame) {
        if (shown.empty() || shown.back() != digit->GetText()) shown.push_back(digit->GetText());
        game.Frames(1);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_FALSE(quiz->FindControl("Ready")->ActiveSelf());
    EXPECT_TRUE(quiz->FindControl("Step_1")->ActiveSelf());
    EXPECT_NE(quiz->CurrentQuestion(), nullptr) << "drawn at once, shown after the count-down";
    EXPECT_FALSE(quiz->FindControl<engine::Text>("txt_question")->GetText().empty());
}

TEST_F(StageQuizTest, FourAnswersAddFourToTheStatisticsAndOneItemPerRightAnswer) {
    const std::vector<std::vector<bool>> mixes = {{true, true, true, true},
                                                  {false, false, false, false},
                                                  {true, false, true, false},
                                                  {false, true, true, false}};
    // The statistics run on over the rounds, so these sums do as well: 4, 8, 12 and 16 answers
    // with 4, 4, 6 and 8 right ones. The items are measured afresh in each round.
    int total = 0, success = 0;
    for (const std::vector<bool>& rights : mixes) {
        UIPopupQuiz* quiz = OpenQuiz(5);
        ASSERT_NE(quiz, nullptr);
        CountDown();
        const int itemsBefore = AllItems();
        PlayFour(*quiz, 5, rights);
        int right = 0;
        for (bool r : rights) right += r ? 1 : 0;
        total += 4;
        success += right;
        // Loading first makes the checks below read the saved values, not those left in memory by
        // the answers.
        Game().LoadData();
        EXPECT_EQ(Game().QuizTotalCount(), total);
        EXPECT_EQ(Game().QuizSuccessCount(), success);
        EXPECT_EQ(AllItems() - itemsBefore, right) << "one item per right answer, saved";
        EXPECT_FALSE(quiz->FindControl("btn_next")->ActiveSelf()) << "after the fourth only play";
        EXPECT_TRUE(quiz->FindControl("btn_stop")->ActiveSelf());
        game.UI().CloseAllPopup();
    }
    EXPECT_EQ(game.Log().Count(engine::LogLevel::Error, ""), 0u);
}

TEST_F(StageQuizTest, ARightAnswerShowsItsMarkAndTheRewardAWrongOneBothMarks) {
    UIPopupQuiz* quiz = OpenQuiz(2);
    ASSERT_NE(quiz, nullptr);
    CountDown();
    // This drops the sound of the count-down, so that the list holds only what the answer plays.
    game.Calls().clear();
    const int answer = quiz->AnswerSlot();
    Answer(*quiz, true);
    EXPECT_EQ(game.Calls(), std::vector<std::string>{"effect Sound/backsound/soundFX/quiz_O once"});
    EXPECT_EQ(quiz->FindControl<engine::Text>("txt_result")->GetText(), "Correct!");
    // Slots count from 0 but the marks and buttons from 1, so an answer in slot 2 shows O_3.
    EXPECT_TRUE(quiz->FindControl("O_" + std::to_string(answer + 1))->ActiveSelf());
    EXPECT_TRUE(quiz->FindControl("Reward")->ActiveSelf());
    EXPECT_FALSE(quiz->FindControl<engine::Text>("txt_item_name")->GetText().empty());
    ClickDelay();
    Press(*quiz, "btn_next");
    EXPECT_FALSE(quiz->FindControl("Reward")->ActiveSelf());
    EXPECT_FALSE(quiz->FindControl("ReQuiz")->ActiveSelf());
    game.Calls().clear();
    // The same step that Answer takes for a wrong choice: the slot after the right one, with slot
    // 3 wrapping round to 0.
    const int wrong = (quiz->AnswerSlot() + 1) % 4;
    Answer(*quiz, false);
    EXPECT_EQ(game.Calls(), std::vector<std::string>{"effect Sound/backsound/soundFX/quiz_X once"});
    EXPECT_EQ(quiz->FindControl<engine::Text>("txt_result")->GetText(), "Not quite!");
    EXPECT_TRUE(quiz->FindControl("X_" + std::to_string(wrong + 1))->ActiveSelf());
    EXPECT_TRUE(quiz->FindControl("O_" + std::to_string(quiz->AnswerSlot() + 1))->ActiveSelf());
    EXPECT_FALSE(quiz->FindControl("Reward")->ActiveSelf());
}

TEST_F(StageQuizTest, ASecondChoiceAfterAnsweringAndASecondNextWithinTheDelayDoNothing) {
    UIPopupQuiz* quiz = OpenQuiz(3);
    ASSERT_NE(quiz, nullptr);
    CountDown();
    const int itemsBefore = AllItems();
    Answer(*quiz, true);
    // These presses cover the right slot and the three wrong ones. Any of them that counted would
    // raise the total above 1.
    for (int slot = 1; slot <= 4; ++slot) Press(*quiz, "btn_" + std::to_string(slot));
    EXPECT_EQ(Game().QuizTotalCount(), 1);
    EXPECT_EQ(Game().QuizSuccessCount(), 1);
    EXPECT_EQ(AllItems() - itemsBefore, 1);
    EXPECT_EQ(quiz->QuizStep(), 2);

    ClickDelay();
    Press(*quiz, "btn_next");
    Answer(*quiz, false);  // answered at once, within the delay of the first next
    Press(*quiz, "btn_next");
    EXPECT_TRUE(quiz->Answered()) << "the second next drew no question";
    EXPECT_EQ(quiz->StageIDX(), 5);
    EXPECT_EQ(Game().QuizTotalCount(), 2);
}

TEST_F(StageQuizTest, ATileAnswerTakesTheMiddleOfItsButtonAndANameOrNumberStandsBesideIt) {
    // The value of `m_dwAnswerType` for which the symbol is shown in place of the text.
    constexpr std::uint32_t kTileAnswer = 1;
    std::set<bool> seen;
    // Which kind of answer comes up depends on the draw, so stages are played until both kinds
    // have been met, 20 at the most. The check after the loop keeps the test from passing on one
    // kind alone.
    for (int stage = 1; stage <= 20 && seen.size() < 2; ++stage) {
        UIPopupQuiz* quiz = OpenQuiz(stage);
        ASSERT_NE(quiz, nullptr);
        CountDown();
        for (int k = 1; k <= 4; ++k) {
            const bool tiles = quiz->CurrentQuestion()->m_dwAnswerType == kTileAnswer;
            seen.insert(tiles);
            for (int slot = 1; slot <= 4; ++slot) {
                SCOPED_TRACE("stage " + std::to_string(stage) + " question " + std::to_string(k) + " slot " +
                             std::to_string(slot));
                const engine::Node* edge = quiz->FindControl("edge_" + std::to_string(slot));
                const engine::Node* symbol = quiz->FindControl("symbol_" + std::to_string(slot));
                EXPECT_EQ(symbol->ActiveSelf(), tiles);
                EXPECT_EQ(quiz->FindControl("content_" + std::to_string(slot))->ActiveSelf(), !tiles);
                // The symbol shares the x of its edge for both kinds, even while it is hidden.
                EXPECT_EQ(symbol->LocalPosition().x, edge->LocalPosition().x);
                if (tiles)
                    EXPECT_EQ(edge->LocalPosition().x, 0.0f);
                else
                    EXPECT_LT(edge->LocalPosition().x, -100.0f) << "left of the text";
            }
            Answer(*quiz, true);
            ClickDelay();
            if (k < 4) Press(*quiz, "btn_next");
        }
        game.UI().CloseAllPopup();
    }
    EXPECT_EQ(seen.size(), 2u) << "both kinds of answer met";
}

TEST_F(StageQuizTest, TheLastStagesQuestionsComeFromTheirOwnPoolsAndNextStopsAfterFour) {
    // Opened at 118, the quiz reaches pool 121 with its fourth question. PlayFour checks each
    // stage's own pool, so a fall-back to a lower one would fail here.
    for (int stage : {1, 60, 118}) {
        SCOPED_TRACE(stage);
        UIPopupQuiz* quiz = OpenQuiz(stage);
        ASSERT_NE(quiz, nullptr);
        CountDown();
        PlayFour(*quiz, stage, {true, false, false, true});
        // With the delay over, a next that does nothing can only be due to the four questions
        // being used up.
        ClickDelay();
        Press(*quiz, "btn_next");
        EXPECT_TRUE(quiz->Answered()) << "no fifth question";
        game.UI().CloseAllPopup();
    }
}

TEST_F(StageQuizTest, PlayStopsTheMusicGoesToTheGameAndClosesTheQuizAFrameLater) {
    UIPopupQuiz* quiz = OpenQuiz(1);
    ASSERT_NE(quiz, nullptr);
    CountDown();
    Answer(*quiz, true);
    ClickDelay();
    // Cleared so that the list holds only what the play button causes.
    game.Calls().clear();
    Press(*quiz, "btn_stop");
    EXPECT_EQ(game.Calls(), std::vector<std::string>{"stop music"});
    EXPECT_EQ(game.UI().FindUIPopup(UIPopupQuiz::kTypeName), nullptr) << "closed the frame after";
    EXPECT_TRUE(Game().DoTutorial("Quiz"));
    EXPECT_GT(game.FramesUntilScene(ui_test::SceneID::GAME), 0);
}

class StageQuizPastTheLastPoolTest : public QuizSession {
protected:
    StageQuizPastTheLastPoolTest() : QuizSession(Pools()) {}
    static const std::filesystem::path& Pools() {
        // Static, so the copy is made once, on first use, and outlives each fixture that runs on
        // it. The base class needs the path before this class has any members, which is why it
        // comes from a static function.
        static const PoolsUpToAssets assets(118);
        return assets.Path();
    }
};

TEST_F(StageQuizPastTheLastPoolTest, QuestionsPastTheLastPoolComeFromItAndCountOnce) {
    Game().Play().SetCurrentStage(117);
    auto* quiz = Open<UIPopupQuiz>("UIPopupQuiz");
    ASSERT_NE(quiz, nullptr);
    CountDown();
    const int itemsBefore = AllItems();
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_FALSE(quiz->Answered()) << "each question is a new one to answer";
        // The pools end at 118 here. Question 1 uses 117, question 2 uses 118 as its own pool, and
        // questions 3 and 4, for stages 119 and 120, fall back on 118.
        EXPECT_TRUE(FromPool(*quiz, k == 1 ? 117 : 118));
        Answer(*quiz, true);
        // A second press on the right answer: if it counted, the totals would be 8 instead of 4.
        Answer(*quiz, true);
        if (k < 4) {
            ClickDelay();
            Press(*quiz, "btn_next");
        }
    }
    EXPECT_EQ(Game().QuizTotalCount(), 4);
    EXPECT_EQ(Game().QuizSuccessCount(), 4);
    EXPECT_EQ(AllItems() - itemsBefore, 4);
    EXPECT_EQ(game.Log().Count(engine::LogLevel::Error, "QuizBalance Table Not Exist!!! INDEX : 119"), 1u);
    EXPECT_EQ(game.Log().Count(engine::LogLevel::Error, "QuizBalance Table Not Exist!!! INDEX : 120"), 1u);
}

// TEST_F builds its fixture without arguments, so the range is given as template parameters. Each
// pair of numbers is a class of its own with its own static copy of the assets.
template <int First, int Last>
class StageQuizWithoutQuestionsTest : public QuizSession {
protected:
    StageQuizWithoutQuestionsTest() : QuizSession(Assets()) {}
    static const std::filesystem::path& Assets() {
        static const WithoutQuestionsAssets assets(First, Last);
        return assets.Path();
    }
};

// Stage 1's pool holds the questions 1 to 8.
using StageQuizWithSomeQuestionsMissingTest = StageQuizWithoutQuestionsTest<1, 5>;
using StageQuizWithoutAnyQuestionTest = StageQuizWithoutQuestionsTest<1, 8>;

TEST_F(StageQuizWithSomeQuestionsMissingTest, AnIdWithoutARowIsDrawnAgainSoEveryQuestionIsWholeAndNew) {
    Game().Play().SetCurrentStage(1);
    // One round might happen to draw only ids that still exist. Several rounds make it likely that
    // a missing one comes up, which the error count at the end requires.
    constexpr int kRounds = 6;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        auto* quiz = Open<UIPopupQuiz>("UIPopupQuiz");
        ASSERT_NE(quiz, nullptr);
        CountDown();
        ASSERT_NE(quiz->CurrentQuestion(), nullptr);
        // Of the questions 1 to 8 only 6, 7 and 8 are left.
        EXPECT_GE(quiz->CurrentQuestion()->m_dwIndex, 6u) << "only the questions that exist";
        EXPECT_FALSE(quiz->Answered());
        Answer(*quiz, true);
        // A wrong answer after the right one must change nothing, so each round adds exactly one
        // to both counts.
        Answer(*quiz, false);
        game.UI().CloseAllPopup();
        game.Frames(1);
    }
    EXPECT_EQ(Game().QuizTotalCount(), kRounds);
    EXPECT_EQ(Game().QuizSuccessCount(), kRounds);
    EXPECT_GT(game.Log().Count(engine::LogLevel::Error, "Quiz Table Not Exist!!! INDEX : "), 0u);
}

TEST_F(StageQuizWithoutAnyQuestionTest, WithoutAQuestionTheWayOnToPlayOpensAndNothingIsCounted) {
    Game().Play().SetCurrentStage(1);
    auto* quiz = Open<UIPopupQuiz>("UIPopupQuiz");
    ASSERT_NE(quiz, nullptr);
    CountDown();
    EXPECT_EQ(quiz->CurrentQuestion(), nullptr);
    // The buttons are pressed directly because there is no right answer for Answer to aim at. With
    // no current question a press must neither fail nor count.
    for (int slot = 1; slot <= 4; ++slot) Press(*quiz, "btn_" + std::to_string(slot));
    EXPECT_EQ(Game().QuizTotalCount(), 0);
    // The same buttons as after a fourth answer: play is offered and next is gone, so the player
    // is not stuck.
    EXPECT_TRUE(quiz->FindControl("btn_stop")->ActiveSelf());
    EXPECT_FALSE(quiz->FindControl("btn_next")->ActiveSelf());
    Press(*quiz, "btn_stop");
    EXPECT_GT(game.FramesUntilScene(ui_test::SceneID::GAME), 0);
}

}  // namespace
}  // namespace quiz_test
