// Framework::UI::UIPopupSuccess and UIPopupFail: two small result popups that show a move count
// and a time. The stage-end flow does not open them; a caller opens one by name and calls SetText.
// Either button closes the popup.
#pragma once

#include <string_view>

#include "engine/object/handle.h"
#include "ui/ui_popup_base.h"

namespace engine {
class Text;
}

namespace Framework::UI {

class UIPopupMoveTime : public UIPopupBase {
public:
    // "move" and "time" (the first label under each), "Btn_start" and "Btn_close".
    bool RegisterControls() override;
    void UnRegisterControls() override;

    // The moves as a whole number, the time as minutes and seconds: 89.9 s is "01:29".
    void SetText(int nMove, float fTime);

    void OnStartClick() { Close(); }
    void OnCloseClick() { Close(); }

private:
    void Close();

    engine::Handle<engine::Text> _txtMove;
    engine::Handle<engine::Text> _txtTime;
};

class UIPopupSuccess final : public UIPopupMoveTime {
public:
    static constexpr std::string_view kTypeName = "Framework.UI.UIPopupSuccess";
    std::string_view TypeName() const override { return kTypeName; }
};

class UIPopupFail final : public UIPopupMoveTime {
public:
    static constexpr std::string_view kTypeName = "Framework.UI.UIPopupFail";
    std::string_view TypeName() const override { return kTypeName; }
};

}  // namespace Framework::UI
