/*
 * Runs a quiz as a loop of question, answer and count-down until the last question is answered or
 * one cannot be drawn. InitData fixes the range and draws the first question; an accepted answer
 * then either ends the test or starts a routine that waits and draws the next. _quizStep is the
 * 1-based number of the current question and moves on before the wait, so the count-down names the
 * coming one. Points gather in _quizTotalPoint and are paid out in Finish alone, so closing the
 * popup pays nothing.
 */
#include "quiz/ui_popup_quiz_test.h"

#include <algorithm>
#include <string>

#include "app/common_function.h"
#include "app/define/string_define.h"
#include "app/game_types.h"
#include "engine/object/node.h"
#include "engine/object/world.h"
#include "engine/ui/text.h"
#include "engine/util/date_time.h"
#include "progress/experience_rules.h"
#include "progress/game_mgr.h"
#include "tables/rows/quiz_table.h"
#include "tables/rows/unit_table.h"
#include "ui/format_text.h"
#include "ui/localization_mgr.h"
#include "ui/ui_mgr.h"

namespace Framework::UI {

// Registers the type during static initialisation; the bool exists only so that the call runs.
[[maybe_unused]] static const bool kRegistered = GameTypes::Add<UIPopupQuizTest>();
namespace {

using Common::CommonFunction;
using DEFINE::STRING_DEFINE;

std::string StringByStringTable(std::uint32_t index) {
    return Localization::LocalizationMgr::Instance().GetStringByStringTable(index);
}

void ShowLabel(const engine::Handle<engine::Text>& label, bool shown) {
    if (engine::Text* found = label.Get()) found->GetNode().SetActive(shown);
}

}  // namespace

// The base registers its controls first. The count-down labels and the result panel start hidden:
// NextCountDown shows the labels for the length of its wait, Finish shows the panel.
bool UIPopupQuizTest::RegisterControls() {
    UIPopupQuizBase::RegisterControls();
    _txtCountdown = FindControl<engine::Text>("txt_countdown");
    _txtStep = FindControl<engine::Text>("txt_step");
    _objResult = FindControl("Result");
    _txtQuizResult = FindControl<engine::Text>("txt_quizresult");
    ShowLabel(_txtCountdown, false);
    ShowLabel(_txtStep, false);
    Show(_objResult, false);
    ButtonAddListner("btn_back", [this] { OnClickBack(); });
    ButtonAddListner("btn_end", [this] { OnClickEnd(); });
    return true;
}

void UIPopupQuizTest::UnRegisterControls() {
    UIPopupQuizBase::UnRegisterControls();
    _txtCountdown.Reset();
    _txtStep.Reset();
    _objResult.Reset();
    _txtQuizResult.Reset();
}

// The step, score and point counters are not set here but keep their initial values, so this
// expects a popup that has not run a test yet.
void UIPopupQuizTest::InitData(int nStartIDX, int nEndIDX, const Table::QuizkindTable& kind) {
    _quizKindTable = kind;
    _quizKindType = kind.m_dwTaget;
    _quizTotalCount = kind.m_dwTotal;
    // Only a kind of the player's range comes with picks; the others test the kind's own range.
    const bool picked = _quizKindType == kPickedRange;
    const int start = picked ? nStartIDX : static_cast<int>(kind.m_dwMin);
    const int end = picked ? nEndIDX : static_cast<int>(kind.m_dwMax);
    // The two ends may come in either order: picks of 30 and 12 give the range 12 to 30.
    _quizStartIDX = std::min(start, end);
    _quizEndIDX = std::max(start, end);
    if (!InitQuizData()) FinishEarly();
    StartRoutine("ReadyCountDown", ReadyCountDown());
}

bool UIPopupQuizTest::InitQuizData() {
    _questionStage = Quiz::QuizTestStage(_quizKindType, _quizStartIDX, _quizEndIDX, _quizStep, Random());
    const Table::QuizbalanceTable* pool = Quiz::PoolFor(_questionStage, _quizStartIDX);
    if (!pool || !ShowQuestionFrom(*pool)) return false;
    // Read only after the question is shown, because the points belong to the row now in
    // _quizTable; OnBtnClickAnswer adds them if the answer is right.
    _quizPoint = _quizTable->m_dwPoint;
    return true;
}

// The question type chooses which field of the answer's unit row fills the pattern.
std::string UIPopupQuizTest::QuestionText(std::string_view pattern, const Table::QuizTable& question,
                                          const Table::UnitTable& answer) const {
    switch (question.m_dwQuestionType) {
        case 1:
            return FormatText(pattern, {answer.m_szPeriodic});
        case 2:
            return FormatText(pattern, {std::to_string(answer.m_dwID)});
        case 3:
            return FormatText(pattern, {StringByStringTable(answer.m_dwNameIDX)});
        case 4: {
            const std::uint32_t c = answer.m_dwcharacteristic;
            // Values outside 1 to 3 share the string of index 4. Checking before the cast also
            // keeps a huge unsigned value from turning into a negative index.
            return FormatText(
                pattern,
                {CommonFunction::GetUnitCharacteristicString(c >= 1 && c <= 3 ? static_cast<int>(c) : 4)});
        }
        case 5: {
            const std::uint32_t p = answer.m_dwProperty;
            // The same rule with 1 to 9 as the known range: 9 stays 9, while 0 or 12 becomes 10.
            return FormatText(
                pattern,
                {CommonFunction::GetUnitPropertyString(p >= 1 && p <= 9 ? static_cast<int>(p) : 10)});
        }
        default:
            return "Error";
    }
}

void UIPopupQuizTest::OnBtnClickAnswer(int slot) {
    // Drops clicks when the question already has an answer, when no question is loaded, or once
    // the result is up, so a question scores at most once.
    if (_selectAnswer || !_quizTable || _finished) return;
    if (MarkAnswer(slot)) {
        ++_quizSuccessCount;
        _quizTotalPoint += _quizPoint;
    }
    // Tested before the step moves on: with a total of 10, the answer at step 10 ends the test and
    // the one at step 9 leads to question 10.
    if (static_cast<std::uint32_t>(_quizStep) >= _quizTotalCount) {
        Finish();
        return;
    }
    ++_quizStep;
    StartRoutine("NextCountDown", NextCountDown());
}

engine::Routine UIPopupQuizTest::NextCountDown() {
    SetLabel(_txtStep,
             FormatText(StringByStringTable(STRING_DEFINE::STRING_32), {std::to_string(_quizStep)}));
    ShowLabel(_txtStep, true);
    ShowLabel(_txtCountdown, true);
    // The deadline is an absolute world time, fixed when the wait begins.
    co_await CountDownTo(GetWorld().Time().Time() + kCountDownSeconds, _txtCountdown);
    ShowLabel(_txtStep, false);
    ShowLabel(_txtCountdown, false);
    if (!InitQuizData()) FinishEarly();
}

void UIPopupQuizTest::FinishEarly() {
    // The question at _quizStep was never shown, so only the ones before it count: a failed draw
    // at step 4 gives a total of 3, at step 1 a total of 0.
    _quizTotalCount = static_cast<std::uint32_t>(_quizStep - 1);
    Finish();
}

void UIPopupQuizTest::Finish() {
    // Set first, since OnBtnClickAnswer checks it to refuse further answers.
    _finished = true;
    Show(_objResult, true);
    const int total = static_cast<int>(_quizTotalCount);
    // Our text layout breaks lines at "\n" alone.
    std::string text = engine::LocalDateTime::Now().ToText();
    text += "\n";
    text += FormatText(StringByStringTable(STRING_DEFINE::STRING_33),
                       {std::to_string(_quizSuccessCount), std::to_string(total)});
    text += "\n";
    text += StringByStringTable(static_cast<std::uint32_t>(Quiz::QuizTestVerdict(_quizSuccessCount, total)));
    SetLabel(_txtQuizResult, std::move(text));
    GameMgr& game = GameMgr::Instance();
    // The award must come before the save, or the saved experience would lack this test's points.
    Progress::AwardQuizTestPoints(game, _quizTotalPoint);
    (void)game.SaveUserExp();  // a failed save logs itself
}

void UIPopupQuizTest::OnClickBack() {
    // A click that the delay does not accept is dropped, so it starts no closing routine.
    if (!_clickDelay.Accept()) return;
    StartRoutine("ClosePopupRoutine", UIMgr::ClosePopupRoutine());
}

}  // namespace Framework::UI
