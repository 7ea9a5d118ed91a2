/*
 * Holds the shared workings of the quiz popups: binding the controls, drawing a complete question,
 * laying out its choices, marking the answer and counting down to the panel. RegisterControls has
 * to come first, since the rest works through the handles and tile positions it stores.
 * ShowQuestionFrom then fills the current question, its type and the answer slot, which ShowChoice
 * and MarkAnswer read. The count-down is separate from the draw: it merely swaps the ready panel
 * for a question panel that may already be filled.
 */
#include "quiz/ui_popup_quiz_base.h"

#include <cmath>
#include <string>

#include "app/define/string_define.h"
#include "app/resource_mgr.h"
#include "engine/core/log.h"
#include "engine/object/node.h"
#include "engine/object/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/util/random.h"
#include "tables/rows/quiz_table.h"
#include "tables/rows/unit_table.h"
#include "tables/table_helper.h"
#include "ui/image_from_texture.h"
#include "ui/localization_mgr.h"

namespace Framework::UI {
namespace {

using DEFINE::STRING_DEFINE;
using Table::TableHelper;

std::string Numbered(std::string_view name, int number) {
    return std::string(name) + std::to_string(number);
}

// The answer types that show a choice as text, and the one that shows it as a picture.
constexpr std::uint32_t kAnswerName = 3;
constexpr std::uint32_t kAnswerNumber = 2;
constexpr std::uint32_t kAnswerPicture = 1;

}  // namespace

void UIPopupQuizBase::Tick() {
    _clickDelay.Tick(GetWorld().Time().SmoothDeltaTime());
}

engine::Random& UIPopupQuizBase::Random() {
    return engine::Random::Shared();
}

bool UIPopupQuizBase::RegisterControls() {
    _objReady = FindControl("Ready");
    _txtCount = FindControl<engine::Text>("txt_R_countdown");
    _objMain = FindControl("Step_1");
    _txtMainQuestion = FindControl<engine::Text>("txt_question");
    _txtResult = FindControl<engine::Text>("txt_result");
    for (int slot = 0; slot < Quiz::kChoiceSlots; ++slot) {
        Choice& choice = _choices[slot];
        // Slots count from 0 and control names from 1: slot 0 is content_1, symbol_1, edge_1 and
        // btn_1.
        choice.txtQuestionNuklet = FindControl<engine::Text>(Numbered("content_", slot + 1));
        choice.imgQuestionNuklet = FindControl<engine::Image>(Numbered("symbol_", slot + 1));
        choice.imgQuestionNukletEdge = FindControl<engine::Image>(Numbered("edge_", slot + 1));
        choice.objResultAnimSuccess = FindControl(Numbered("O_", slot + 1));
        choice.objResultAnimFail = FindControl(Numbered("X_", slot + 1));
        // Read here, before ShowChoice moves the tile, because a picture answer sets its x to 0
        // and the place beside the text could not be recovered from the node.
        if (engine::Image* edge = choice.imgQuestionNukletEdge.Get())
            choice.tileBesideText = edge->GetNode().LocalPosition();
        ButtonAddListner(Numbered("btn_", slot + 1), [this, slot] { OnBtnClickAnswer(slot); });
    }
    Show(_objReady, true);
    Show(_objMain, false);
    if (engine::Text* result = _txtResult.Get()) result->GetNode().SetActive(false);
    HideMarks();
    return true;
}

void UIPopupQuizBase::UnRegisterControls() {
    _objReady.Reset();
    _txtCount.Reset();
    _objMain.Reset();
    _txtMainQuestion.Reset();
    _txtResult.Reset();
    _choices = {};
}

bool UIPopupQuizBase::ShowQuestionFrom(const Table::QuizbalanceTable& pool) {
    static constexpr std::string_view kUnitMissing[] = {
        "Unit1 Table Not Exist!!! INDEX : ", "Unit2 Table Not Exist!!! INDEX : ",
        "Unit3 Table Not Exist!!! INDEX : ", "Unit4 Table Not Exist!!! INDEX : "};
    // A missing quiz, unit or string row uses up one attempt and starts over with a new id, so at
    // most eight errors are logged before the call returns false.
    for (int attempt = 0; attempt < kDrawAttempts; ++attempt) {
        const std::uint32_t id = Quiz::DrawQuestionId(pool, Random());
        const Table::QuizTable* question = TableHelper::GetQuizTable(static_cast<int>(id));
        if (!question) {
            engine::LogError("Quiz Table Not Exist!!! INDEX : " + std::to_string(id));
            continue;
        }
        const Quiz::ChoiceSlots slots = Quiz::DrawChoiceSlots(Random());
        // unitIds, unitSlots and units run in parallel, with the right answer last. With wrong
        // slots 2, 0, 3 and answer slot 1, m_dwWrong1 goes to slot 2 and m_dwAnswer to slot 1.
        const std::uint32_t unitIds[] = {question->m_dwWrong1, question->m_dwWrong2, question->m_dwWrong3,
                                         question->m_dwAnswer};
        const int unitSlots[] = {slots.wrong[0], slots.wrong[1], slots.wrong[2], slots.answer};
        std::array<const Table::UnitTable*, Quiz::kChoiceSlots> units{};
        bool complete = true;
        for (int n = 0; n < Quiz::kChoiceSlots && complete; ++n) {
            units[n] = TableHelper::GetUnitTable(static_cast<int>(unitIds[n]));
            if (!units[n]) engine::LogError(std::string(kUnitMissing[n]) + std::to_string(unitIds[n]));
            complete = units[n] != nullptr;
        }
        if (!complete) continue;
        if (!TableHelper::GetStringTable(static_cast<int>(question->m_dwQuizIDX))) {
            engine::LogError("String Table Not Exist!!! INDEX : " + std::to_string(question->m_dwQuizIDX));
            continue;
        }

        // All lookups have succeeded, so the state may change from here on. _quizType has to be
        // set before ShowChoice, which lays out the choices by it.
        _selectAnswer = false;
        if (engine::Text* result = _txtResult.Get()) result->GetNode().SetActive(false);
        HideMarks();
        _quizTable = question;
        _quizType = question->m_dwAnswerType;
        _answerIDX = slots.answer;
        for (int n = 0; n < Quiz::kChoiceSlots; ++n) ShowChoice(unitSlots[n], *units[n]);
        const std::string pattern =
            Localization::LocalizationMgr::Instance().GetStringByStringTable(question->m_dwQuizIDX);
        SetLabel(_txtMainQuestion, QuestionText(pattern, *question, *units[Quiz::kChoiceSlots - 1]));
        return true;
    }
    return false;
}

void UIPopupQuizBase::ShowChoice(int slot, const Table::UnitTable& unit) const {
    const Choice& choice = _choices[slot];
    engine::Text* text = choice.txtQuestionNuklet.Get();
    engine::Image* picture = choice.imgQuestionNuklet.Get();
    Resource::ResourceMgr& resources = Resource::ResourceMgr::Instance();
    // A type other than 1 to 3 leaves the choice's text, picture and their visibility as they
    // were; the tile is still set and centred.
    const bool asText = _quizType == kAnswerName || _quizType == kAnswerNumber;
    if (asText && text) {
        text->SetText(_quizType == kAnswerName
                          ? Localization::LocalizationMgr::Instance().GetStringByStringTable(unit.m_dwNameIDX)
                          : std::to_string(unit.m_dwID));
    }
    if (_quizType == kAnswerPicture)
        SetImageFromTexture(picture, resources.GetTexture2D(GetUnitTexture(unit.m_szElementName)));
    if (asText || _quizType == kAnswerPicture) {
        if (text) text->GetNode().SetActive(asText);
        if (picture) picture->GetNode().SetActive(!asText);
    }
    engine::Image* edge = choice.imgQuestionNukletEdge.Get();
    SetImageFromTexture(edge, resources.GetTexture2D(GetUnitBackTexture(unit.m_szNukletEdge)));
    // A picture answer has no text beside its tile, so the tile takes the middle of the button.
    const engine::Vec2 tilePlace =
        asText ? choice.tileBesideText : engine::Vec2{0.0f, choice.tileBesideText.y};
    // Picture and edge are moved to the same place so that they stay aligned.
    for (engine::Image* part : {edge, picture})
        if (part) part->GetNode().SetLocalPosition(tilePlace);
}

void UIPopupQuizBase::HideMarks() const {
    for (const Choice& choice : _choices) {
        Show(choice.objResultAnimSuccess, false);
        Show(choice.objResultAnimFail, false);
    }
}

// Does not check whether the question was already answered; the caller has to test _selectAnswer
// first. A wrong pick shows two marks: in slot 2 with the answer in slot 0, X_3 and O_1.
bool UIPopupQuizBase::MarkAnswer(int slot) {
    const bool right = slot == _answerIDX;
    SoundPlay(right ? kRightSound : kWrongSound, true, false);
    SetLabel(_txtResult, Localization::LocalizationMgr::Instance().GetStringByStringTable(
                             right ? STRING_DEFINE::STRING_9 : STRING_DEFINE::STRING_10));
    Show(_choices[_answerIDX].objResultAnimSuccess, true);
    if (!right) Show(_choices[slot].objResultAnimFail, true);
    if (engine::Text* result = _txtResult.Get()) result->GetNode().SetActive(true);
    _selectAnswer = true;
    return right;
}

engine::Routine UIPopupQuizBase::ReadyCountDown() {
    SoundPlay(kReadySound, true, false);
    // The end is fixed once from game time, so slow frames reduce the number of label updates and
    // do not stretch the count.
    co_await CountDownTo(GetWorld().Time().Time() + kCountDownSeconds, _txtCount);
    Show(_objReady, false);
    Show(_objMain, true);
}

// The label is taken by value, so the suspended routine keeps its own handle across frames.
engine::Routine UIPopupQuizBase::CountDownTo(double end, engine::Handle<engine::Text> label) {
    for (double now = GetWorld().Time().Time(); now <= end; now = GetWorld().Time().Time()) {
        // Rounds down and adds 1: 2.0 seconds left give 3, 1.4 give 2 and 0.3 give 1. At exactly 0
        // the loop still runs and shows 1, not 0.
        SetLabel(label, std::to_string(static_cast<int>(std::floor(end - now)) + 1));
        co_await engine::NextFrame{};
    }
}

void UIPopupQuizBase::Show(const engine::Handle<engine::Node>& node, bool shown) {
    // A handle that resolves to null is skipped, so a template without this control does not stop
    // the popup.
    if (engine::Node* found = node.Get()) found->SetActive(shown);
}

void UIPopupQuizBase::SetLabel(const engine::Handle<engine::Text>& label, std::string text) {
    if (engine::Text* found = label.Get()) found->SetText(std::move(text));
}

}  // namespace Framework::UI
