// What a press on an element or a quiz button of the stage map opens: a stage, an element card,
// or a quiz test, whose range the player may pick on the map.
#include <string>

#include "app/define/game_enums.h"
#include "app/define/string_define.h"
#include "engine/core/log.h"
#include "engine/object/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "stage/ui_popup_lab.h"
#include "stage/ui_stage.h"
#include "tables/rows/quizkind_table.h"
#include "tables/table_helper.h"
#include "ui/localization_mgr.h"
#include "ui/stage_popups.h"
#include "ui/ui_mgr.h"

namespace Framework::UI {
namespace {

using DEFINE::STRING_DEFINE;

// The text is set before the label is switched on, so an earlier prompt is not shown for a moment.
// A missing label is skipped.
void ShowPrompt(const engine::Handle<engine::Text>& prompt, int stringIndex) {
    engine::Text* label = prompt.Get();
    if (!label) return;
    label->SetText(Localization::LocalizationMgr::Instance().GetStringByStringTable(
        static_cast<std::uint32_t>(stringIndex)));
    label->GetNode().SetActive(true);
}

// The popup opened by name as the interface its opener hands data through; null (the UI manager
// has logged why) when it did not open or is not of that kind.
template <typename Interface>
Interface* OpenPopup() {
    return dynamic_cast<Interface*>(UIMgr::Instance().AddUIPopup(Interface::kPopupName));
}

void OpenQuizTest(int start, int end, const Table::QuizkindTable& kind) {
    engine::LogInfo("UIStage - quiz test of kind " + std::to_string(kind.m_dwIndex) + " over stages " +
                    std::to_string(start) + " to " + std::to_string(end));
    if (auto* test = OpenPopup<IQuizTestPopup>()) test->InitData(start, end, kind);
}

}  // namespace

// One press has four meanings, tested in this order: first end of a quiz range, second end,
// element card, stage start. The quiz checks come before the mode check, so a range can be picked
// in either mode. In quiz mode, pressing buttons 4 and then 9 stores 5 and 10 and opens the test
// over 5 to 10.
void UIStage::OnBtnClickStage(int nValue) {
    PlayClickSound();
    const int unit = nValue + 1;
    if (_quizMode && _quizChoiceStep == 0) {
        ShowPrompt(_txtQuizChoice, STRING_DEFINE::STRING_40);
        if (engine::Image* marker = _imgQuizStart.Get()) {
            if (engine::Node* button = ElementNode(static_cast<std::uint32_t>(unit)))
                marker->GetNode().SetWorldPosition(button->WorldPosition());
            marker->GetNode().SetActive(true);
        }
        _quizStartIDX = unit;
        _quizChoiceStep = 1;
        return;
    }
    if (_quizMode) {
        _quizEndIDX = unit;
        ActiveControl("img_quizstart", false);
        ActiveControl("txt_quizchoice", false);
        // Quiz mode ends before the test opens, so later presses act normally again even if the
        // popup fails to open, and the next range starts at its first step.
        _quizMode = false;
        _quizChoiceStep = 0;
        if (_quizKindTable) OpenQuizTest(_quizStartIDX, _quizEndIDX, *_quizKindTable);
        return;
    }
    if (_stageMode == DEFINE::eSTAGE_MODE::EDUCATION_MODE) {
        if (auto* card = UIMgr::Instance().AddUIPopup<UIPopupLAB>())
            card->InitData(unit);
        return;
    }
    // The pressed element's number is used as the stage number; the row then supplies the unit
    // that stage starts with.
    const Table::StageTable* stage = Table::TableHelper::GetStageTable(unit);
    if (!stage) {
        engine::LogError("Stage Table Not Exist!!! INDEX : " + std::to_string(unit));
        return;
    }
    if (auto* start = OpenPopup<IStageStartPopup>())
        start->SetStage(unit, stage->m_dwStartUnitIDX, static_cast<std::uint32_t>(unit));
    // This also cancels a PlayEffect still waiting, so the marker cannot appear after the press.
    StopNextFX();
}

// A kind with a fixed range opens its test at once, from the row's minimum to its maximum.
// Otherwise the map enters quiz mode and OnBtnClickStage collects the two ends. Presses are
// ignored while the click delay runs or a range is being picked.
void UIStage::OnBtnClickQuiz(int nValue) {
    if (_clickTime > 0.0f || _quizMode) return;
    const Table::QuizkindTable* kind =
        Table::TableHelper::GetQuizkindTable(static_cast<int>(_quizKind[static_cast<std::size_t>(nValue)]));
    // An unknown kind returns before any state changes, so it starts no delay and plays no sound.
    if (!kind) return;
    _quizKindTable = kind;
    _clickTime = 0.2f;
    PlayClickSound();
    const auto target = static_cast<DEFINE::eQuizKindType>(kind->m_dwTaget);
    if (target == DEFINE::eQuizKindType::QUIZ_TYPE_2 || target == DEFINE::eQuizKindType::QUIZ_TYPE_3) {
        OpenQuizTest(static_cast<int>(kind->m_dwMin), static_cast<int>(kind->m_dwMax), *kind);
        return;
    }
    // An unexpected target is only logged; it then continues like QUIZ_TYPE_1 and lets the player
    // pick a range.
    if (target != DEFINE::eQuizKindType::QUIZ_TYPE_1) engine::LogWarning("Wrong Target!");
    // The filter is lifted so that elements outside it can also be chosen as an end of the range.
    ShowNuklet(true);
    _quizMode = true;
    ShowPrompt(_txtQuizChoice, STRING_DEFINE::STRING_39);
}

}  // namespace Framework::UI
