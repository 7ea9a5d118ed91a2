// Framework::UI::UIPopupLAB: the element card. The Nuklet and name pictures of one element, its
// number and name, what it is and where it is used, its state of matter and group, and a link to
// a web page about it. Opened from the stage map with InitData(element number).
#pragma once

#include <array>
#include <string_view>

#include "engine/object/handle.h"
#include "ui/click_delay.h"
#include "ui/back_key_popup.h"
#include "ui/ui_popup_base.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Framework::Table {
struct UnitTable;
}

namespace Framework::UI {

class UIPopupLAB final : public UIPopupBase, public IBackKeyPopup {
public:
    static constexpr std::string_view kTypeName = "Framework.UI.UIPopupLAB";
    static constexpr int kStateCount = 4;
    std::string_view TypeName() const override { return kTypeName; }

    void OnCreate() override { SetTicking(true); }
    void Tick() override;
    bool RegisterControls() override;
    void UnRegisterControls() override;

    // Fills the card; an element without a row is logged and leaves the card as it was.
    void InitData(int nUnitIDX);
    const Table::UnitTable* ShownUnit() const { return _unitTable; }

    // Opens the element's web page through the device (http and https addresses only).
    void OnURLClick();
    void OnBtnClickExit();
    void OnBackKey() override { OnBtnClickExit(); }

private:
    engine::Handle<engine::Image> _imgNukletEdge;
    engine::Handle<engine::Image> _imgNukletSymbol;
    engine::Handle<engine::Text> _txtNukletNumber;
    engine::Handle<engine::Text> _txtNukletName;
    std::array<engine::Handle<engine::Image>, kStateCount> _imgNukletProperty;
    engine::Handle<engine::Text> _txtNukletProperty1;
    engine::Handle<engine::Text> _txtNukletProperty2;
    engine::Handle<engine::Text> _txtNukletExplain1;
    engine::Handle<engine::Text> _txtNukletExplain2;
    const Table::UnitTable* _unitTable = nullptr;
    Stage::ClickDelay _clickDelay;
};

}  // namespace Framework::UI
