/*
 * Fills the element card from one row of the unit table, turning the row's text numbers into
 * strings and its picture names into textures. RegisterControls has to find the controls first;
 * InitData then writes to them and keeps the row, from which OnURLClick later takes the link. The
 * link and exit buttons share one click delay, which Tick runs down.
 */
#include "stage/ui_popup_lab.h"

#include <string>
#include <utility>

#include "app/common_function.h"
#include "app/define/string_define.h"
#include "app/game_types.h"
#include "app/resource_mgr.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/object/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tables/table_helper.h"
#include "ui/image_from_texture.h"
#include "ui/label_text.h"
#include "ui/localization_mgr.h"
#include "ui/string_format.h"
#include "ui/ui_mgr.h"

namespace Framework::UI {

// Nothing reads this constant. Its initializer does the work, registering the popup type during
// static initialization, and [[maybe_unused]] silences the warning.
[[maybe_unused]] static const bool kRegistered = GameTypes::Add<UIPopupLAB>();
void UIPopupLAB::Tick() {
    _clickDelay.Tick(GetWorld().Time().SmoothDeltaTime());
}

bool UIPopupLAB::RegisterControls() {
    _imgNukletEdge = FindControl<engine::Image>("img_edge");
    _imgNukletSymbol = FindControl<engine::Image>("img_symbol");
    _txtNukletNumber = FindControl<engine::Text>("txt_number");
    _txtNukletName = FindControl<engine::Text>("txt_name");
    // The array counts from 0 and the control names from 1, so index 0 holds "img_state_back_1"
    // and index 3 holds "img_state_back_4".
    for (int i = 0; i < kStateCount; ++i)
        _imgNukletProperty[static_cast<std::size_t>(i)] =
            FindControl<engine::Image>("img_state_back_" + std::to_string(i + 1));
    _txtNukletProperty1 = FindControl<engine::Text>("txt_nuklet_property_1");
    _txtNukletProperty2 = FindControl<engine::Text>("txt_nuklet_property_2");
    _txtNukletExplain1 = FindControl<engine::Text>("txt_explain_1");
    _txtNukletExplain2 = FindControl<engine::Text>("txt_explain_2");
    ButtonAddListner("btn_url", [this] { OnURLClick(); });
    ButtonAddListner("btn_exit", [this] { OnBtnClickExit(); });
    return true;
}

// Only control handles are dropped. The row stays in _unitTable, so ShownUnit still answers
// afterwards.
void UIPopupLAB::UnRegisterControls() {
    _imgNukletEdge.Reset();
    _imgNukletSymbol.Reset();
    _txtNukletNumber.Reset();
    _txtNukletName.Reset();
    _imgNukletProperty = {};
    _txtNukletProperty1.Reset();
    _txtNukletProperty2.Reset();
    _txtNukletExplain1.Reset();
    _txtNukletExplain2.Reset();
}

void UIPopupLAB::InitData(int nUnitIDX) {
    // Stored before the check, so after an unknown number ShownUnit gives null and the link button
    // opens nothing, while the labels and pictures keep their former content.
    _unitTable = Table::TableHelper::GetUnitTable(nUnitIDX);
    const Table::UnitTable* unit = _unitTable;
    if (!unit) {
        engine::LogError("Unit Table Not Exist!!! INDEX : " + std::to_string(nUnitIDX));
        return;
    }
    const Localization::LocalizationMgr& texts = Localization::LocalizationMgr::Instance();
    SetLabel(_txtNukletName, texts.GetStringByStringTable(unit->m_dwNameIDX));
    // The localized text serves as a pattern that the element number is put into, so the wording
    // around the number comes from the string table.
    SetLabel(_txtNukletNumber, FormatString(texts.GetStringByStringTable(DEFINE::STRING_DEFINE::STRING_7),
                                            {std::to_string(unit->m_dwID)}));
    Resource::ResourceMgr& resources = Resource::ResourceMgr::Instance();
    SetImageFromTexture(_imgNukletEdge.Get(), resources.GetTexture2D("unit/back/" + unit->m_szNukletEdge));
    SetImageFromTexture(_imgNukletSymbol.Get(),
                        resources.GetTexture2D("unit/element/" + unit->m_szElementName));
    SetLabel(_txtNukletExplain1, texts.GetStringByStringTable(unit->m_dwExplanationIDX));
    SetLabel(_txtNukletExplain2, texts.GetStringByStringTable(unit->m_dwProductIDX));
    // At most one of the four pictures is lit. A characteristic of 2 matches i = 1 and lights
    // "img_state_back_2"; 0 or anything above 4 matches none and turns them all off.
    for (int i = 0; i < kStateCount; ++i) {
        if (engine::Image* back = _imgNukletProperty[static_cast<std::size_t>(i)].Get())
            back->GetNode().SetActive(static_cast<std::uint32_t>(i + 1) == unit->m_dwcharacteristic);
    }
    // Taken from the same field as the lit picture above, so the word and the picture agree.
    SetLabel(_txtNukletProperty1,
             Common::CommonFunction::GetUnitCharacteristicString(static_cast<int>(unit->m_dwcharacteristic)));
    SetLabel(_txtNukletProperty2,
             Common::CommonFunction::GetUnitPropertyString(static_cast<int>(unit->m_dwProperty)));
}

void UIPopupLAB::OnURLClick() {
    if (!_clickDelay.Accept()) return;
    PlayClickSound();
    engine::Device* device = GetWorld().GetServices().device;
    // Either can be null: no element has been shown, or the world has no device service. The press
    // then only makes its sound.
    if (_unitTable && device) device->OpenUrl(_unitTable->m_szUrl);
}

// The back key comes through here too, so it obeys the same click delay as the button.
void UIPopupLAB::OnBtnClickExit() {
    if (!_clickDelay.Accept()) return;
    PlayClickSound();
    StartRoutine("ClosePopupRoutine", UIMgr::ClosePopupRoutine());
}

}  // namespace Framework::UI
