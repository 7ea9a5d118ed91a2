/*
 * Draws the result of a stage from the stage and unit tables and the player's progress, then
 * passes the player's choice on to the play screen. SetStage is the entry: it looks up the stage
 * row, has ShowSlot fill each element slot, and keeps the row and the number for the buttons.
 * Restart uses the number, and the map button uses the row to decide on a video. The way to the
 * map ends in BackToStageMap, either at once or from ReceiveMessage after the video. Both buttons
 * share one click delay, which Tick runs down.
 */
#include "stage/ui_popup_game_end.h"

#include <cstdint>
#include <string>
#include <utility>

#include "app/resource_mgr.h"
#include "app/define/string_define.h"
#include "engine/core/log.h"
#include "engine/object/node.h"
#include "engine/object/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progress/game_mgr.h"
#include "stage/after_stage_ad.h"
#include "stage/play_screen_link.h"
#include "tables/table_helper.h"
#include "ui/image_from_texture.h"
#include "ui/localization_mgr.h"
#include "ui/ui_outlets.h"

namespace Framework::UI {
namespace {

using DEFINE::STRING_DEFINE;
using Table::StageTable;
using Table::TableHelper;
using Table::UnitTable;

// Stage experience as a whole percentage of the stage's total score, truncated after a float
// division like every gauge of the game. A stage without a total counts as not begun.
int StageExpPercent(int exp, std::uint32_t totalScore) {
    // Without this exit the division would give infinity or not-a-number, and converting either to
    // int is undefined.
    if (totalScore == 0) return 0;
    // Both sides become float first, since an integer division would give 0 for each unfinished
    // stage. 450 of 1200 gives 0.375, then 37.5, cut to 37.
    return static_cast<int>(static_cast<float>(exp) / static_cast<float>(totalScore) * 100.0f);
}

std::string StringByStringTable(std::uint32_t index) {
    return Localization::LocalizationMgr::Instance().GetStringByStringTable(index);
}

// A label that was not found gives null here and its text is dropped, so the callers need no
// checks of their own.
void SetLabel(const engine::Handle<engine::Text>& label, std::string text) {
    if (engine::Text* found = label.Get()) found->SetText(std::move(text));
}

// The control "{prefix}{n}" for the slot numbers 1 and 2 of the template.
std::string SlotControl(std::string_view prefix, int n) {
    // Slots count from 0 in the code and from 1 in the control names: "gage_" with slot 0 gives
    // "gage_1".
    return std::string(prefix) + std::to_string(n + 1);
}

}  // namespace

void UIPopupGameEnd::Tick() {
    _clickDelay.Tick(GetWorld().Time().SmoothDeltaTime());
}

bool UIPopupGameEnd::OnEnter() {
    // The review comes before the base call, so it is asked for even when the base class then
    // returns false.
    if (IUIAds* ads = UIOutlets::Ads()) ads->ShowReview();
    return UIPopupBase::OnEnter();
}

bool UIPopupGameEnd::RegisterControls() {
    for (int n = 0; n < kSlotCount; ++n) {
        Slot& slot = _slots[n];
        slot.objActiveNuklet = FindControl(SlotControl("nuklet_", n));
        slot.imgActiveEdge = FindControl<engine::Image>(SlotControl("img_edge_", n));
        slot.imgActiveName = FindControl<engine::Image>(SlotControl("img_nuklet_", n));
        slot.txtNukletGage = FindControl<engine::Text>(SlotControl("gage_", n));
        slot.txtNukletNumber = FindControl<engine::Text>(SlotControl("num_", n));
        slot.txtNukletName = FindControl<engine::Text>(SlotControl("name_", n));
    }
    _txtState = FindControl<engine::Text>("txt_state");
    _txtResult = FindControl<engine::Text>("txt_result");
    _txtCalc = FindControl<engine::Text>("txt_calc");
    ButtonAddListner("Btn_restart", [this] { OnReStartClick(); });
    ButtonAddListner("Btn_stage", [this] { OnStageClick(); });
    return true;
}

void UIPopupGameEnd::UnRegisterControls() {
    // Assigning an empty array clears the six handles of each slot in one step.
    _slots = {};
    _txtState.Reset();
    _txtResult.Reset();
    _txtCalc.Reset();
}

// Complete and score are read during this call, so setting either one afterwards does not change
// the labels already written.
void UIPopupGameEnd::SetStage(int nStage) {
    if (nStage < 0) return;
    const StageTable* stage = TableHelper::GetStageTable(nStage);
    if (!stage) {
        engine::LogError("Stage Table Not Exist!!! INDEX : " + std::to_string(nStage));
        return;
    }
    // Reached only past both checks, so a bad number leaves the former stage in place for the
    // buttons. The row is kept as a bare pointer and must stay alive as long as the popup may use
    // it.
    _currStageTable = stage;
    for (int n = 0; n < kSlotCount; ++n) ShowSlot(n, *stage, nStage);
    SetLabel(_txtResult, StringByStringTable(_complete ? STRING_DEFINE::STRING_5 : STRING_DEFINE::STRING_6));
    SetLabel(_txtState, std::to_string(_score));
    _currStage = nStage;
    SoundPlay(kResultSound, true, false);
}

void UIPopupGameEnd::ShowSlot(int n, const StageTable& stage, int nStage) {
    const Slot& slot = _slots[n];
    engine::Node* slotNode = slot.objActiveNuklet.Get();
    // Unit numbers follow on from the stage's start unit: with start unit 5, slot 0 shows unit 5
    // and slot 1 shows unit 6.
    const UnitTable* unit = TableHelper::GetUnitTable(static_cast<int>(stage.m_dwStartUnitIDX) + n);
    if (!unit) {
        if (slotNode) slotNode->SetActive(false);
        return;
    }
    SetImageFromTexture(slot.imgActiveEdge.Get(), Resource::ResourceMgr::Instance().GetTexture2D("unit/back/" + unit->m_szNukletEdge));
    SetImageFromTexture(slot.imgActiveName.Get(), Resource::ResourceMgr::Instance().GetTexture2D("unit/element/" + unit->m_szElementName));
    SetLabel(slot.txtNukletNumber, std::to_string(unit->m_dwID));
    SetLabel(slot.txtNukletName, StringByStringTable(unit->m_dwNameIDX));
    // The first slot gauges this stage, the second the next one; after the last stage it has none.
    const int gaugeStage = nStage + n;
    const StageTable* gaugeRow = n == 0 ? &stage : TableHelper::GetStageTable(gaugeStage);
    if (gaugeRow) {
        // Experience and total must belong to the same stage. For stage 7 the second slot divides
        // the experience of stage 8 by the total of stage 8.
        const int exp = GameMgr::Instance().GetStageExp(gaugeStage);
        SetLabel(slot.txtNukletGage, std::to_string(StageExpPercent(exp, gaugeRow->m_dwTotalscore)) + "%");
    }
    // Undoes the hiding above, for a popup whose SetStage is called again with a stage that does
    // have this unit.
    if (slotNode) slotNode->SetActive(true);
}

void UIPopupGameEnd::SetResultCalcText(std::string_view szResult) {
    // The view is copied into a string of its own, so the caller's text need not outlive the call.
    SetLabel(_txtCalc, std::string(szResult));
}

void UIPopupGameEnd::OnReStartClick() {
    if (!_clickDelay.Accept()) return;
    // Set before the restart is asked for, so that the stage number is already in place when
    // GameRestart runs.
    GameMgr::Instance().SetCurrentStage(_currStage);
    LeaveOverCurrentScreen(*this, &IPlayScreen::GameRestart);
}

void UIPopupGameEnd::OnStageClick() {
    if (!_clickDelay.Accept()) return;
    PlayClickSound();
    const GameMgr& game = GameMgr::Instance();
    IUIAds* ads = UIOutlets::Ads();
    // Without an ad manager there is no video to wait for.
    if (ads && _currStageTable &&
        Stage::ShowsAdAfterStage(game.GamePlayCount(), game.IsUseItem(Stage::kNoAdsItem),
                                 _currStageTable->m_dwADPercentage, Stage::DrawForAd())) {
        // Passing this popup makes it the one that hears when the video ends. The return keeps it
        // open until then; going on to the map here as well would leave twice.
        ads->PlayRewardedVideoAd(this);
        return;
    }
    BackToStageMap();
}

// Neither the message number nor the value is looked at, so whichever message arrives here leads
// to the map.
void UIPopupGameEnd::ReceiveMessage(int /*nMessage*/, std::string_view /*szCallUID*/, int /*nValue*/) {
    BackToStageMap();
}

void UIPopupGameEnd::BackToStageMap() {
    LeaveOverCurrentScreen(*this, &IPlayScreen::GotoStage);
}

}  // namespace Framework::UI
