// The quiz test as a player takes it from the stage map, on the real main loop from fresh progress:
// a tap on a quiz button of each target kind (the range picked on the map, stages in order, stages
// at random), every question answered by a tap on an answer, to the result and back to the map,
// with the points of the right answers saved as experience.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/util/random.h"
#include "quiz/ui_popup_quiz_test.h"
#include "tables/rows/quiz_table.h"
#include "tests/stage/stage_map_session.h"

namespace stage_test {
namespace {

using Framework::UI::UIPopupQuizTest;

struct Case {
    const char* button;
    int firstPick, secondPick;  // elements tapped for a picked range; 0 for the kinds that start at once
    int low, high;              // the stages the questions may come from
};

TEST(MapQuizTestFlow, AQuizButtonOfEachTargetKindLeadsThroughEveryQuestionToTheResultAndBackToTheMap) {
    const Case cases[] = {
        {"btn_quiz_1", 9, 3, 3, 9}, {"btn_quiz_2", 0, 0, 1, 11}, {"btn_quiz_4", 0, 0, 1, 37}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        StageMapSession session;
        ASSERT_NE(session.EnterMap(), nullptr);
        engine::Random::Shared().Seed(20261224);
        session.TapControl(c.button);
        if (c.firstPick) {
            session.TapElement(c.firstPick);
            session.TapElement(c.secondPick);
        }
        auto* test = dynamic_cast<UIPopupQuizTest*>(session.game.UI().TopPopup());
        ASSERT_NE(test, nullptr) << "the quiz test is on top";
        const int total = static_cast<int>(test->QuizTotalCount());
        ASSERT_GT(total, 0);

        std::uint32_t points = 0;
        for (int step = 1; step <= total; ++step) {
            SCOPED_TRACE(step);
            session.game.Frames(static_cast<std::uint64_t>(UIPopupQuizTest::kCountDownSeconds * 60) + 2);
            ASSERT_EQ(test->QuizStep(), step);
            ASSERT_NE(test->CurrentQuestion(), nullptr);
            EXPECT_GE(test->QuestionStage(), c.low);
            EXPECT_LE(test->QuestionStage(), c.high);
            const bool right = step % 2 == 1;
            if (right) points += test->CurrentQuestion()->m_dwPoint;
            const int slot = right ? test->AnswerSlot() : (test->AnswerSlot() + 1) % 4;
            session.TapControl("btn_" + std::to_string(slot + 1));
            ASSERT_TRUE(test->Answered());
        }
        session.game.Frames(60);
        EXPECT_TRUE(test->Finished());
        EXPECT_TRUE(test->FindControl("Result")->ActiveInHierarchy());
        EXPECT_EQ(test->QuizSuccessCount(), (total + 1) / 2);
        EXPECT_EQ(test->QuizTotalPoint(), points);

        const int level = GameMgr::Instance().UserLevel();
        GameMgr::Instance().LoadData();
        EXPECT_EQ(GameMgr::Instance().UserExp(), points) << "fresh progress gains the points, saved";
        EXPECT_EQ(GameMgr::Instance().UserLevel(), level) << "with the level they reach";
        session.TapControl("btn_end");
        session.game.Frames(30);
        EXPECT_EQ(session.game.UI().GetPopupCount(), 0);
        EXPECT_NE(session.Map(), nullptr) << "back on the map";
    }
}

}  // namespace
}  // namespace stage_test
