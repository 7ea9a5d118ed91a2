/*
 * Gives popups their drawing order and their answer to the back key. Initialize wires the controls
 * once the base has loaded the template, OnEnter takes a number from the shared counter, and
 * Terminate undoes the wiring and may rewind the counter.
 */
#include "ui/ui_popup_base.h"

#include <string>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "ui/back_key_popup.h"
#include "ui/ui_mgr.h"

namespace Framework::UI {
using DEFINE::COMMON_DEFINE;

bool UIPopupBase::Initialize(std::string_view strTemplatePath, engine::Node* refParent) {
    if (!UIBase::Initialize(strTemplatePath, refParent)) {
        engine::LogError("UIPopupBase Init fail!!");
        return false;
    }
    RegisterControls();
    return true;
}

bool UIPopupBase::OnEnter() {
    engine::LogInfo("OnEnter : " + std::string(UIID()));
    engine::Node* canvasNode = FindControl("Canvas");
    if (!canvasNode) return true;
    PopupID = _popupID++;
    if (auto* canvas = canvasNode->GetComponent<engine::Canvas>()) canvas->SetSortingOrder(PopupID);
    // The check follows the increment, so 100 is still handed out: it leaves 101 in the counter,
    // which becomes 10 for the next popup.
    if (_popupID > COMMON_DEFINE::MAX_POPUP_INDEX) _popupID = COMMON_DEFINE::MIN_POPUP_INDEX;
    return true;
}

bool UIPopupBase::CloseByBackKey() {
    if (auto* closable = dynamic_cast<IBackKeyPopup*>(this)) {
        closable->OnBackKey();
        return true;
    }
    auto* close = HasControl(kCloseButton) ? FindControl<engine::Button>(kCloseButton) : nullptr;
    // A button that refuses the pointer counts as absent, so the back key cannot do what a tap
    // could not.
    if (!close || !close->AcceptsPointer()) return false;
    close->Click();
    return true;
}

void UIPopupBase::Terminate() {
    UnRegisterControls();
    // The UI manager takes a popup off its stack before terminating it: this is the last one.
    const UIMgr* ui = UIMgr::RegisteredInstance();
    if (!ui || ui->GetPopupCount() == 0) _popupID = COMMON_DEFINE::MIN_POPUP_INDEX;
    UIBase::Terminate();
}

}  // namespace Framework::UI
