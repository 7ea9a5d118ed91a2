// The stage loop on the real main loop: a game session on the stage screen, with the stage start
// popup opened the way the stage map opens it (by name through the UI manager, then SetStage), and
// helpers that press its buttons and the quiz's the way a player does.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/ui/button.h"
#include "progress/game_mgr.h"
#include "quiz/ui_popup_quiz.h"
#include "stage/ui_popup_stage_start.h"
#include "tables/rows/stage_table.h"
#include "tables/table_helper.h"
#include "tests/stage/stage_popup_session.h"
#include "ui/stage_popups.h"

namespace stage_test {

using Framework::GameMgr;
using Framework::UI::IStageStartPopup;
using Framework::UI::UIPopupBase;
using Framework::UI::UIPopupQuiz;
using Framework::UI::UIPopupStageStart;

class StageLoopTest : public StagePopupTest {
protected:
    GameMgr& Game() { return GameMgr::Instance(); }

    // Opens the popup by name and fills it for `stage` as the map does.
    UIPopupStageStart* OpenStageStart(int stage) {
        UIPopupBase* popup = game.UI().AddUIPopup(IStageStartPopup::kPopupName);
        auto* start = dynamic_cast<IStageStartPopup*>(popup);
        EXPECT_NE(start, nullptr);
        if (!start) return nullptr;
        const auto* row = Framework::Table::TableHelper::GetStageTable(stage);
        start->SetStage(stage, row ? row->m_dwStartUnitIDX : 0, static_cast<std::uint32_t>(stage));
        return dynamic_cast<UIPopupStageStart*>(popup);
    }
    // A press on a control's button, then a frame.
    void Press(UIPopupBase& popup, std::string_view button) {
        auto* found = popup.FindControl<engine::Button>(button);
        ASSERT_NE(found, nullptr) << button;
        found->Click();
        game.Frames(1);
    }
    // The quiz popup on top, once its count-down has shown the first question.
    UIPopupQuiz* QuizAfterCountDown() {
        auto* quiz = dynamic_cast<UIPopupQuiz*>(game.UI().FindUIPopup(UIPopupQuiz::kTypeName));
        EXPECT_NE(quiz, nullptr);
        if (quiz) game.Frames(static_cast<std::uint64_t>(UIPopupQuiz::kCountDownSeconds * 60) + 2);
        return quiz;
    }
    // The answer button of `slot` (0 to 3).
    static std::string AnswerButton(int slot) { return "btn_" + std::to_string(slot + 1); }
    static int WrongSlot(const UIPopupQuiz& quiz) { return (quiz.AnswerSlot() + 1) % 4; }
};

}  // namespace stage_test
