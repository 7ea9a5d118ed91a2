// Framework::UI::UIPopupBase: a popup opened by the UI manager over the current screen. Each
// popup takes the next id of one counter shared by all popups (10 to 100, then 10 again) as the
// sorting order of its "Canvas", so later popups draw over earlier ones. The counter goes back to
// 10 when the last open popup closes.
#pragma once

#include <concepts>
#include <string_view>

#include "app/define/common_define.h"
#include "ui/ui_base.h"

namespace Framework::UI {

class UIPopupBase : public UIBase {
public:
    // Loads and indexes the template, then registers the controls, here and only here.
    bool Initialize(std::string_view strTemplatePath, engine::Node* refParent) override;
    // Takes the next popup id for the "Canvas" control; a template without one takes none.
    bool OnEnter() override;
    void Terminate() override;
    // The back key's close action: the popup's own (IBackKeyPopup), else a press of its close
    // button as a tap would give; false when it has neither (or the button is off).
    bool CloseByBackKey();

    static constexpr std::string_view kCloseButton = "Btn_close";
    int PopupID = 0;

    // The id the next popup takes.
    static int NextPopupID() { return _popupID; }

private:
    static inline int _popupID = DEFINE::COMMON_DEFINE::MIN_POPUP_INDEX;
};

// A popup's name: its class name after "Framework.UI.". The UI manager opens the popup by this
// name and loads its template "Prefabs/UI/Popup/" + the name.
template <std::derived_from<UIPopupBase> T>
constexpr std::string_view PopupName() {
    static_assert(T::kTypeName.starts_with(kUIClassPrefix), "a popup class is named Framework.UI.<name>");
    return T::kTypeName.substr(kUIClassPrefix.size());
}

}  // namespace Framework::UI
