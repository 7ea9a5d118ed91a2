// Framework::UI::IBackKeyPopup: a popup that has a close action answers the back key (Escape on a
// desktop, the back button of a phone) with it. The stage map sends the key to its top popup.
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
