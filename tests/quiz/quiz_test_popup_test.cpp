// The quiz test opened as the stage map opens it (by name, then InitData with the picks and the
// kind): the stage of each question for each target, the pause between questions, the result with
// its verdict, the experience of the right answers saved with the level it reaches, leaving early.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/define/string_define.h"
#include "engine/input/key.h"
#include "engine/ui/text.h"
#include "quiz/quiz_draw.h"
#include "quiz/ui_popup_quiz_test.h"
#include "tables/rows/exp_table.h"
#include "tables/rows/quizkind_table.h"
#include "tests/quiz/quiz_session.h"
#include "tests/support/screenshots.h"
#include "ui/localization_mgr.h"
#include "ui/stage_popups.h"

namespace quiz_test {
namespace {

using Framework::Table::QuizkindTable;
using Framework::UI::IQuizTestPopup;
using Framework::UI::UIPopupQuizTest;

// Plays whole quiz tests through the popup's buttons and compares what it shows with what the
// saved game then holds. OpenTest opens the popup and hands it the picks and the kind before a
// frame is run on it; Play then waits out the count-down, answers question by question and gathers
// the stages and points in a Played. The tests set those against the expected stages, the result
// text and the experience. Several of them call LoadData at the end, which replaces the values in
// memory and so shows what was really saved.
struct Played {
    std::vector<int> stages;   // of each question, in order
    std::uint32_t points = 0;  // of the right answers
    int right = 0;
};

class QuizTestPopupTest : public QuizSession {
protected:
    // InitData is reached through the interface, as the stage map does it, but the concrete type
    // is returned because the tests read the step, the stage and the points from it. A null result
    // has already been recorded as a failure, so callers assert on it before going on.
    UIPopupQuizTest* OpenTest(int start, int end, const QuizkindTable& kind) {
        auto* test = dynamic_cast<IQuizTestPopup*>(game.UI().AddUIPopup(IQuizTestPopup::kPopupName));
        EXPECT_NE(test, nullptr);
        if (!test) return nullptr;
        test->InitData(start, end, kind);
        return dynamic_cast<UIPopupQuizTest*>(test);
    }
    // Only these four fields matter to the tests. With target 1 the range comes from the player's
    // picks, with the other targets from `min` and `max`.
    static QuizkindTable Kind(std::uint32_t target, std::uint32_t min, std::uint32_t max,
                              std::uint32_t total) {
        QuizkindTable kind;
        kind.m_dwTaget = target;
        kind.m_dwMin = min;
        kind.m_dwMax = max;
        kind.m_dwTotal = total;
        return kind;
    }
    // Answers `answers` questions (right at the steps `rights` names), with the pause between them.
    Played Play(UIPopupQuizTest& test, int answers, const std::set<int>& rights) {
        Played played;
        // The first question can be answered only once the opening count-down is over.
        CountDown();
        for (int step = 1; step <= answers; ++step) {
            EXPECT_EQ(test.QuizStep(), step);
            EXPECT_FALSE(test.Answered());
            played.stages.push_back(test.QuestionStage());
            // A stage beyond the last pool has no ranges of its own, so the id is checked against
            // the pool that PoolStage finds below it.
            EXPECT_TRUE(FromPool(test, PoolStage(test.QuestionStage()))) << "step " << step;
            const bool right = rights.count(step) > 0;
            if (right) {
                // The points are read before the press, while the question to be answered is
                // certainly the current one.
                played.points += test.CurrentQuestion()->m_dwPoint;
                ++played.right;
            }
            Answer(test, right);
            // There is no wait after the last answer. A full run therefore ends on the result, and
            // a run of 3 out of 10 ends in the pause before question 4.
            if (step < answers) CountDown();
        }
        return played;
    }
    // Lines count from 0: the date, then the right answers, then the verdict.
    std::string Line(const UIPopupQuizTest& test, int n) {
        std::istringstream text(test.FindControl<engine::Text>("txt_quizresult")->GetText());
        std::string line;
        for (int i = 0; i <= n; ++i) std::getline(text, line);
        return line;
    }
};

TEST_F(QuizTestPopupTest, EachTargetDrawsItsStagesAndThePicksGoInEitherOrder) {
    struct Case {
        const char* name;
        int start, end;
        QuizkindTable kind;
        std::set<int> allowed;
        bool inOrder;
    };
    std::set<int> thirtyToThirtyNine, twentyToTwentyNine, fromTheKindOne;
    for (int s = 30; s < 40; ++s) thirtyToThirtyNine.insert(s);
    for (int s = 20; s < 30; ++s) twentyToTwentyNine.insert(s);
    // The first two rows differ only in the order of the picks, and both must end up as 30 to 40.
    // Their kind carries the much wider 1 to 119, so stages taken from the kind instead of the
    // picks would fall outside the allowed set.
    const Case cases[] = {
        {"the player's picks 40 then 30", 40, 30, Kind(1, 1, 119, 10), thirtyToThirtyNine, false},
        {"the player's picks 30 then 40", 30, 40, Kind(1, 1, 119, 10), thirtyToThirtyNine, false},
        {"in order from 10", 0, 0, Kind(2, 10, 50, 10), {10, 11, 12, 13, 14, 15, 16, 17, 18, 19}, true},
        {"at random from 20 to 29", 0, 0, Kind(3, 20, 30, 10), twentyToTwentyNine, false},
        {"the group pools",
         0,
         0,
         *Framework::Table::TableHelper::GetQuizkindTable(8),
         {201, 202, 203, 204, 205, 206, 207, 208, 209, 210},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UIPopupQuizTest* test = OpenTest(c.start, c.end, c.kind);
        ASSERT_NE(test, nullptr);
        EXPECT_EQ(test->StartIDX(),
                  c.kind.m_dwTaget == 1 ? std::min(c.start, c.end) : static_cast<int>(c.kind.m_dwMin));
        EXPECT_EQ(test->EndIDX(),
                  c.kind.m_dwTaget == 1 ? std::max(c.start, c.end) : static_cast<int>(c.kind.m_dwMax));
        // No step is named as right, so all ten answers are wrong; the stages drawn do not depend
        // on that.
        const Played played = Play(*test, 10, {});
        for (int stage : played.stages) EXPECT_TRUE(c.allowed.count(stage)) << stage;
        // Ten random draws may repeat a stage and miss another, so only the row in order must show
        // each allowed stage.
        if (c.inOrder) {
            EXPECT_EQ(std::set<int>(played.stages.begin(), played.stages.end()), c.allowed);
        }
        EXPECT_TRUE(test->Finished());
        EXPECT_NE(test->FindControl<engine::Text>("txt_question")->GetText(), "Error");
        game.UI().CloseAllPopup();
    }
    EXPECT_EQ(game.Log().Count(engine::LogLevel::Error, ""), 0u);
}

TEST_F(QuizTestPopupTest, BetweenQuestionsTheNextNumberAndTheSecondsShowAndTheAnswersWait) {
    UIPopupQuizTest* test = OpenTest(0, 0, *Framework::Table::TableHelper::GetQuizkindTable(2));
    ASSERT_NE(test, nullptr);
    CountDown();
    Answer(*test, true);
    testing_support::Shot(game, "quiz_test_between");
    EXPECT_TRUE(test->FindControl("txt_step")->ActiveSelf());
    EXPECT_EQ(test->FindControl<engine::Text>("txt_step")->GetText(), "Question 2");
    EXPECT_EQ(test->FindControl<engine::Text>("txt_countdown")->GetText(), "2")
        << "3 for its first frame only";
    // This press falls into the pause, where the old question is still the current one. If it
    // counted, the successes would rise to 2.
    Answer(*test, true);
    EXPECT_EQ(test->QuizSuccessCount(), 1) << "the answered question waits for the next";
    CountDown();
    EXPECT_FALSE(test->FindControl("txt_step")->ActiveSelf());
    EXPECT_FALSE(test->Answered());
    EXPECT_EQ(test->QuestionStage(), 2);
}

TEST_F(QuizTestPopupTest, TheResultGivesDateRightAnswersVerdictAndThePointsAsExperienceSavedWithTheLevel) {
    using Framework::DEFINE::STRING_DEFINE;
    struct Case {
        std::uint32_t total;
        std::set<int> rights;
        int verdict;
    };
    // With ten questions, 9 is the lowest score for the first verdict, 7 the lowest for the second
    // and 6 the highest for the third. With three questions, one mistake already leads to the
    // third.
    const Case cases[] = {{10, {1, 2, 3, 4, 5, 6, 7, 8, 9}, STRING_DEFINE::STRING_34},
                          {10, {1, 2, 3, 4, 5, 6, 7}, STRING_DEFINE::STRING_35},
                          {10, {2, 4, 6, 8, 9, 10}, STRING_DEFINE::STRING_36},
                          {3, {1, 2, 3}, STRING_DEFINE::STRING_34},
                          {3, {1, 3}, STRING_DEFINE::STRING_36}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rights.size()) + " of " + std::to_string(c.total));
        // Just below the first level's threshold, so that the points raise the level.
        const auto* level1 = Framework::Table::TableHelper::GetExpTable(1);
        Game().SetUserLevel(1);
        Game().SetUserExp(level1->m_dwSongExp - 1);
        // Saving the starting point means that a later LoadData would bring back this experience
        // and level 1 if the result had not been saved.
        ASSERT_TRUE(Game().SaveData());
        UIPopupQuizTest* test = OpenTest(0, 0, Kind(3, 1, 119, c.total));
        ASSERT_NE(test, nullptr);
        const Played played = Play(*test, static_cast<int>(c.total), c.rights);
        EXPECT_TRUE(test->FindControl("Result")->ActiveSelf());
        testing_support::Shot(
            game, "quiz_test_result_" + std::to_string(c.rights.size()) + "_of_" + std::to_string(c.total));
        // Only the length is compared, 19 characters for a date, a space and a time, so the test
        // does not depend on the clock.
        EXPECT_EQ(Line(*test, 0).size(), std::string("2026-12-24 10:00:00").size()) << Line(*test, 0);
        EXPECT_EQ(Line(*test, 1),
                  "Right answers: " + std::to_string(c.rights.size()) + " / " + std::to_string(c.total));
        EXPECT_EQ(Line(*test, 2), Framework::Localization::LocalizationMgr::Instance().GetStringByStringTable(
                                      static_cast<std::uint32_t>(c.verdict)));
        EXPECT_EQ(test->QuizTotalPoint(), played.points);
        // The start lies one point below the threshold, so right answers worth 5 points would end
        // 4 above it and lift the level past 1.
        const std::uint32_t expected = level1->m_dwSongExp - 1 + played.points;
        EXPECT_EQ(Game().UserExp(), expected);
        EXPECT_GT(Game().UserLevel(), 1);
        // The level is kept before LoadData, which overwrites the one in memory.
        const int level = Game().UserLevel();
        Game().LoadData();
        EXPECT_EQ(Game().UserExp(), expected) << "the experience is saved";
        EXPECT_EQ(Game().UserLevel(), level) << "with the level it reached";
        // One of the four slots is the right answer, so a button still live would add points
        // again.
        for (int slot = 1; slot <= 4; ++slot) Press(*test, "btn_" + std::to_string(slot));
        EXPECT_EQ(Game().UserExp(), expected) << "the answer buttons stay inert";
        Press(*test, "btn_end");
        EXPECT_EQ(game.UI().GetPopupCount(), 0);
    }
}

TEST_F(QuizTestPopupTest, LeavingEarlyByTheBackButtonOrTheBackKeyAddsNoExperience) {
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "back key" : "back button");
        // The 100 is set in memory only and never saved. It must stay 100 after leaving, although
        // three right answers were given, and LoadData must then bring back 0.
        Game().SetUserExp(100);
        UIPopupQuizTest* test = OpenTest(0, 0, Kind(3, 1, 119, 10));
        ASSERT_NE(test, nullptr);
        Play(*test, 3, {1, 2, 3});
        if (byKey) {
            game.PressKey(engine::Key::Escape);
        } else {
            auto* back = test->FindControl<engine::Button>("btn_back");
            // Two clicks without a frame between them act as a double press on a popup that is
            // already closing. Press would run a frame after the first.
            back->Click();
            back->Click();
        }
        game.Frames(2);
        EXPECT_EQ(game.UI().GetPopupCount(), 0);
        EXPECT_EQ(Game().UserExp(), 100u);
        Game().LoadData();
        EXPECT_EQ(Game().UserExp(), 0u) << "nothing was saved";
    }
}

TEST_F(QuizTestPopupTest, AStagesInOrderRangeThatRunsPastTheLastPoolDrawsFromTheLastPool) {
    UIPopupQuizTest* test = OpenTest(0, 0, Kind(2, 118, 130, 8));
    ASSERT_NE(test, nullptr);
    const Played played = Play(*test, 8, {});
    // The stage itself goes on counting, 117 plus the step, while the questions for stages without
    // a pool come from the nearest pool below.
    EXPECT_EQ(played.stages, (std::vector<int>{118, 119, 120, 121, 122, 123, 124, 125}));
    EXPECT_TRUE(test->Finished());
    EXPECT_EQ(game.Log().Count(engine::LogLevel::Error, "QuizBalance Table Not Exist!!! INDEX : 122"), 1u);
}

}  // namespace
}  // namespace quiz_test
