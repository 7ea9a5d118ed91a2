/*
 * Shows a question and turns either button, or the back key, into one message to the parent. Both
 * answers meet in Answer, which sends the message and then starts the closing routine.
 */
#include "stage/ui_popup_msg_box.h"

#include <utility>

#include "app/define/string_define.h"
#include "app/define/ui_message.h"
#include "app/game_types.h"
#include "engine/ui/text.h"
#include "ui/label_text.h"
#include "ui/localization_mgr.h"
#include "ui/ui_mgr.h"

namespace Framework::UI {

[[maybe_unused]] static const bool kRegistered = GameTypes::Add<UIPopupMsgBox>();
bool UIPopupMsgBox::RegisterControls() {
    _txtMessage = FindControl<engine::Text>("txt_message");
    _txtOk = FindControl<engine::Text>("txt_ok");
    _txtCancel = FindControl<engine::Text>("txt_cancel");
    // Written at registration, so a caller's own SetMessage has to come after it or this text
    // would replace it.
    SetMessage(
        Localization::LocalizationMgr::Instance().GetStringByStringTable(DEFINE::STRING_DEFINE::STRING_8));
    ButtonAddListner("btn_ok", [this] { OnOkClick(); });
    ButtonAddListner("btn_cancel", [this] { OnCancelClick(); });
    return true;
}

void UIPopupMsgBox::UnRegisterControls() {
    _txtMessage.Reset();
    _txtOk.Reset();
    _txtCancel.Reset();
}

void UIPopupMsgBox::SetMessage(std::string szMessage) {
    SetLabel(_txtMessage, std::move(szMessage));
}

void UIPopupMsgBox::SetButtonText(std::string szOk, std::string szCancel) {
    SetLabel(_txtOk, std::move(szOk));
    SetLabel(_txtCancel, std::move(szCancel));
}

void UIPopupMsgBox::OnOkClick() {
    Answer(DEFINE::UI_MESSAGE::UI_MESSAGE_MSGBOX_OK);
}

void UIPopupMsgBox::OnCancelClick() {
    Answer(DEFINE::UI_MESSAGE::UI_MESSAGE_MSGBOX_CANCEL);
}

void UIPopupMsgBox::Answer(int nMessage) {
    if (_clicked) return;
    // Set before anything is sent, so a second press during the closing cannot send another
    // answer.
    _clicked = true;
    PlayClickSound();
    const UIBase* caller = CallUI();
    // Sent before the closing starts. Without a caller the message still goes out, with an empty
    // id.
    SendToMessage(nMessage, caller ? caller->UIID() : std::string_view{}, 0);
    StartRoutine("ClosePopupRoutine", UIMgr::ClosePopupRoutine());
}

}  // namespace Framework::UI
