// Framework::UI::UIPopupMsgBox: a question with two answers. The answer goes to ParentUI as a UI
// message (OK or cancel) naming CallUI, the screen or popup on whose behalf the box asks; the
// first press decides and closes the box, later presses are ignored.
#pragma once

#include <string>
#include <string_view>

#include "engine/object/handle.h"
#include "ui/back_key_popup.h"
#include "ui/ui_popup_base.h"

namespace engine {
class Text;
}

namespace Framework::UI {

class UIPopupMsgBox final : public UIPopupBase, public IBackKeyPopup {
public:
    static constexpr std::string_view kTypeName = "Framework.UI.UIPopupMsgBox";
    std::string_view TypeName() const override { return kTypeName; }

    // "txt_message" (the progress reset's question until SetMessage), "txt_ok", "txt_cancel",
    // "btn_ok" and "btn_cancel".
    bool RegisterControls() override;
    void UnRegisterControls() override;

    void SetMessage(std::string szMessage);
    void SetButtonText(std::string szOk, std::string szCancel);

    void OnOkClick();
    void OnCancelClick();
    // The back key answers cancel.
    void OnBackKey() override { OnCancelClick(); }

private:
    void Answer(int nMessage);

    engine::Handle<engine::Text> _txtMessage;
    engine::Handle<engine::Text> _txtOk;
    engine::Handle<engine::Text> _txtCancel;
    bool _clicked = false;
};

}  // namespace Framework::UI
