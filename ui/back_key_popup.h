// Framework::UI::IBackKeyPopup: a popup that has a close action answers the back key (Escape on a
// desktop, the back button of a phone) with it. The UI manager sends the key to the top popup
// (ui/ui_mgr.h); a popup without this interface closes by its "Btn_close" button.
#pragma once

namespace Framework::UI {

class IBackKeyPopup {
public:
    // What the popup's own close (or cancel) button does.
    virtual void OnBackKey() = 0;

protected:
    ~IBackKeyPopup() = default;
};

}  // namespace Framework::UI
