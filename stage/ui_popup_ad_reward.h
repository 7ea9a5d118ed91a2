// Framework::UI::UIPopupADReward: the reward of a finished rewarded video. InitData grants the
// item and shows it; the exit button closes the popup once.
#pragma once

#include <string_view>

#include "engine/object/handle.h"
#include "ui/back_key_popup.h"
#include "ui/ui_popup_base.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Framework::UI {

class UIPopupADReward final : public UIPopupBase, public IBackKeyPopup {
public:
    static constexpr std::string_view kTypeName = "Framework.UI.UIPopupADReward";
    std::string_view TypeName() const override { return kTypeName; }

    // "img_result", "txt_item_name", "txt_item_explain", "txt_item_count" and "btn_exit".
    bool RegisterControls() override;
    void UnRegisterControls() override;

    // Shows the item and adds nCount of it to the owned items, saved at once. A popup grants once:
    // a second call shows the item again and grants nothing. An item without a row is logged and
    // grants nothing.
    void InitData(int nItemIDX, int nCount);

    void OnBtnClickExit();
    void OnBackKey() override { OnBtnClickExit(); }

private:
    engine::Handle<engine::Image> _imgReward;
    engine::Handle<engine::Text> _txtRewardItem;
    engine::Handle<engine::Text> _txtRewardItemExplain;
    engine::Handle<engine::Text> _txtRewardItemCount;
    bool _granted = false;
    bool _click = false;
};

}  // namespace Framework::UI
