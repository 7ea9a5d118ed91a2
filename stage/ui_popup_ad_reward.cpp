/*
 * Shows the item won as a reward, with its texts, count and picture, and adds it to the player's
 * items. InitData does both, after RegisterControls has found the controls it fills; the exit
 * button then closes the popup.
 */
#include "stage/ui_popup_ad_reward.h"

#include <string>
#include <utility>

#include "app/game_types.h"
#include "app/resource_mgr.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progress/game_mgr.h"
#include "tables/table_helper.h"
#include "ui/image_from_texture.h"
#include "ui/label_text.h"
#include "ui/localization_mgr.h"
#include "ui/ui_mgr.h"

namespace Framework::UI {

// The type is registered as a side effect of initializing this constant, without a call from
// elsewhere.
[[maybe_unused]] static const bool kRegistered = GameTypes::Add<UIPopupADReward>();
bool UIPopupADReward::RegisterControls() {
    _imgReward = FindControl<engine::Image>("img_result");
    _txtRewardItem = FindControl<engine::Text>("txt_item_name");
    _txtRewardItemExplain = FindControl<engine::Text>("txt_item_explain");
    _txtRewardItemCount = FindControl<engine::Text>("txt_item_count");
    ButtonAddListner("btn_exit", [this] { OnBtnClickExit(); });
    return true;
}

void UIPopupADReward::UnRegisterControls() {
    _imgReward.Reset();
    _txtRewardItem.Reset();
    _txtRewardItemExplain.Reset();
    _txtRewardItemCount.Reset();
}

// An unknown item returns before anything is shown or granted.
void UIPopupADReward::InitData(int nItemIDX, int nCount) {
    const Table::ItemTable* item = Table::TableHelper::GetItemTable(nItemIDX);
    if (!item) {
        engine::LogError("Item Table Not Exist!!! INDEX : " + std::to_string(nItemIDX));
        return;
    }
    const Localization::LocalizationMgr& texts = Localization::LocalizationMgr::Instance();
    SetLabel(_txtRewardItem, texts.GetStringByStringTable(item->m_dwNameidx));
    SetLabel(_txtRewardItemExplain, texts.GetStringByStringTable(item->m_dwItemCommentIDX));
    SetLabel(_txtRewardItemCount, std::to_string(nCount));
    SetImageFromTexture(_imgReward.Get(), Resource::ResourceMgr::Instance().GetTexture2D(item->m_szIconImg));
    // A repeated call refreshes the display but grants nothing more: two calls with a count of 3
    // add 3 items, not 6.
    if (_granted) return;
    _granted = true;
    GameMgr& game = GameMgr::Instance();
    game.AddItem(nItemIDX, nCount);
    (void)game.SaveItemData();  // a failed save logs itself; the reward shows either way
}

void UIPopupADReward::OnBtnClickExit() {
    // Only the first press counts, so a second one during the closing does not start the routine
    // again.
    if (_click) return;
    _click = true;
    PlayClickSound();
    StartRoutine("ClosePopupRoutine", UIMgr::ClosePopupRoutine());
}

}  // namespace Framework::UI
