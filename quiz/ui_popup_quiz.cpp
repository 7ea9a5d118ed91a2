/*
 * Runs the quiz shown before a play: it draws a question for the current stage, takes one answer,
 * hands out a reward for a right one, and then lets the player go on or leave for the game. The
 * base class draws and lays out the question; this class keeps the step and stage counters and the
 * buttons around them. OnEnter sets the stage and draws, an answer saves the counts and moves both
 * counters on, and OnClickNext draws with the moved values.
 */
#include "quiz/ui_popup_quiz.h"

#include <string>

#include "app/common_function.h"
#include "app/define/common_define.h"
#include "app/game_types.h"
#include "app/resource_mgr.h"
#include "engine/core/log.h"
#include "engine/object/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/util/random.h"
#include "progress/game_mgr.h"
#include "tables/rows/item_table.h"
#include "tables/rows/quiz_table.h"
#include "tables/rows/unit_table.h"
#include "tables/table_helper.h"
#include "ui/format_text.h"
#include "ui/image_from_texture.h"
#include "ui/localization_mgr.h"
#include "ui/ui_mgr.h"
#include "ui/ui_outlets.h"

namespace Framework::UI {

// Exists for its initializer, which adds the type during static initialization; the value itself
// is not read here.
[[maybe_unused]] static const bool kRegistered = GameTypes::Add<UIPopupQuiz>();
namespace {

using DEFINE::COMMON_DEFINE;

std::string StringByStringTable(std::uint32_t index) {
    return Localization::LocalizationMgr::Instance().GetStringByStringTable(index);
}

}  // namespace

bool UIPopupQuiz::RegisterControls() {
    UIPopupQuizBase::RegisterControls();
    _objReward = FindControl("Reward");
    _imgReward = FindControl<engine::Image>("img_result");
    _txtRewardItem = FindControl<engine::Text>("txt_item_name");
    _txtRewardItemExplain = FindControl<engine::Text>("txt_item_explain");
    _objReQuiz = FindControl("ReQuiz");
    _objNext = FindControl("btn_next");
    _objStop = FindControl("btn_stop");
    ActiveControl("txt_countdown", false);
    // Active while DoTutorial returns false for this key; Terminate sets the flag, so closing the
    // popup once counts as having seen it.
    ActiveControl("tutorial", !GameMgr::Instance().DoTutorial(kTutorialKey));
    Show(_objReward, false);
    Show(_objReQuiz, false);
    ButtonAddListner("btn_next", [this] { OnClickNext(); });
    ButtonAddListner("btn_stop", [this] { OnClickStop(); });
    return true;
}

void UIPopupQuiz::UnRegisterControls() {
    UIPopupQuizBase::UnRegisterControls();
    _objReward.Reset();
    _imgReward.Reset();
    _txtRewardItem.Reset();
    _txtRewardItemExplain.Reset();
    _objReQuiz.Reset();
    _objNext.Reset();
    _objStop.Reset();
}

bool UIPopupQuiz::OnEnter() {
    UIPopupQuizBase::OnEnter();
    InitData();
    return true;
}

void UIPopupQuiz::Terminate() {
    UnRegisterControls();
    GameMgr& game = GameMgr::Instance();
    game.SetTutorial(kTutorialKey, true);
    (void)game.SaveTutorialData();  // a failed save logs itself
    UIPopupQuizBase::Terminate();
}

void UIPopupQuiz::InitData() {
    _stageIDX = GameMgr::Instance().Play().CurrentStage();
    // Must be set before InitQuizData, which passes it to PoolFor as the lowest stage to fall back
    // to.
    _firstStage = _stageIDX;
    if (!InitQuizData(_stageIDX)) {
        // Without a question to answer, the way on to the play is open at once.
        Show(_objReQuiz, true);
        Show(_objNext, false);
        Show(_objStop, true);
    }
    StartRoutine("ReadyCountDown", ReadyCountDown());
}

bool UIPopupQuiz::InitQuizData(int stage) {
    // If the play is at stage 20, the third question asks for 22 and may fall back to 21 or 20,
    // but not to 19.
    const Table::QuizbalanceTable* pool = Quiz::PoolFor(stage, _firstStage);
    if (!pool || !ShowQuestionFrom(*pool)) return false;
    Show(_objReward, false);
    Show(_objReQuiz, false);
    return true;
}

std::string UIPopupQuiz::QuestionText(std::string_view pattern, const Table::QuizTable& question,
                                      const Table::UnitTable& answer) const {
    switch (question.m_dwQuestionType) {
        case 3:
            return FormatText(pattern, {StringByStringTable(answer.m_dwNameIDX)});
        case 2:
            return FormatText(pattern, {std::to_string(answer.m_dwID)});
        case 1:
            return FormatText(pattern, {answer.m_szPeriodic});
        default: {
            // Values outside 1 to 3 share string 4, so both 0 and 7 read as 4.
            const int characteristic = answer.m_dwcharacteristic >= 1 && answer.m_dwcharacteristic <= 3
                                           ? static_cast<int>(answer.m_dwcharacteristic)
                                           : 4;
            return FormatText(pattern, {Common::CommonFunction::GetUnitCharacteristicString(characteristic)});
        }
    }
}

void UIPopupQuiz::OnBtnClickAnswer(int slot) {
    // Nothing drawn yet, or this question already answered: one answer per shown question.
    if (_selectAnswer || !_quizTable) return;
    GameMgr& game = GameMgr::Instance();
    if (MarkAnswer(slot)) {
        ShowReward(*_quizTable);
        game.SetQuizSuccessCount(game.QuizSuccessCount() + 1);
    }
    Show(_objReQuiz, true);
    // Tested before _quizStep goes up: with a limit of 4, the answer to question 3 still offers
    // the next one and the answer to question 4 does not.
    Show(_objNext, _quizStep < COMMON_DEFINE::MAX_QIUZ_STEP);
    Show(_objStop, true);
    game.SetQuizTotalCount(game.QuizTotalCount() + 1);
    (void)game.SaveQuizData();  // a failed save logs itself
    // Both move on the answer, not on the Next button, so question k belongs to stage _firstStage
    // + k - 1 and a failed draw can be tried again for the same stage.
    ++_quizStep;
    ++_stageIDX;
}

void UIPopupQuiz::ShowReward(const Table::QuizTable& question) {
    const int draw =
        engine::Random::Shared().Range(0, static_cast<int>(Table::QuizTable::ItemCount::eReward));
    const std::uint32_t itemId = question.m_dwReward[static_cast<std::size_t>(draw)];
    // The item is granted only if its row exists, and it is saved here at once, apart from the
    // quiz counts that the caller saves.
    if (const Table::ItemTable* item = Table::TableHelper::GetItemTable(static_cast<int>(itemId))) {
        SetLabel(_txtRewardItem, StringByStringTable(item->m_dwNameidx));
        SetLabel(_txtRewardItemExplain, StringByStringTable(item->m_dwItemCommentIDX));
        SetImageFromTexture(_imgReward.Get(), Resource::ResourceMgr::Instance().GetTexture2D(
                                                  GetItemTexture(item->m_szIconImg)));
        GameMgr& game = GameMgr::Instance();
        game.AddItem(static_cast<int>(itemId), 1);
        (void)game.SaveItemData();  // a failed save logs itself
    } else {
        engine::LogError("Item Table Not Exist!!! INDEX : " + std::to_string(itemId));
    }
    Show(_objReward, true);
}

void UIPopupQuiz::OnClickNext() {
    if (!_clickDelay.Accept()) return;
    // Only an answered question leads on, and never past the last one.
    if (!_selectAnswer || _quizStep > COMMON_DEFINE::MAX_QIUZ_STEP) return;
    // The result can be ignored: on failure the answered question stays up with its buttons, so
    // the player can press again or stop.
    InitQuizData(_stageIDX);
}

void UIPopupQuiz::OnClickStop() {
    if (!_clickDelay.Accept()) return;
    if (IUISound* sound = UIOutlets::Sound()) sound->SoundStop2D(true);
    if (UIMgr* ui = UIMgr::RegisteredInstance()) ui->GotoGame();
    StartRoutine("ClosePopupRoutine", UIMgr::ClosePopupRoutine());
}

}  // namespace Framework::UI
