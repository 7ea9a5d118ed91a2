// Framework::UI::UIPopupMenu: the pause menu the play screen opens over a paused play. Restart,
// leave for the stage map, or continue; the first press decides and closes the menu, later
// presses are ignored.
#pragma once

#include <string_view>

#include "stage/play_screen_link.h"
#include "ui/ui_popup_base.h"

namespace Framework::UI {

class UIPopupMenu final : public UIPopupBase {
public:
    static constexpr std::string_view kTypeName = "Framework.UI.UIPopupMenu";
    std::string_view TypeName() const override { return kTypeName; }

    // "Btn_restart", "Btn_stageout" and "Btn_close".
    bool RegisterControls() override;

    void OnRestartClick() { Choose(&IPlayScreen::GameRestart); }
    void OnStageOutClick() { Choose(&IPlayScreen::GotoStage); }
    void OnCloseClick() { Choose(&IPlayScreen::GameResume); }

private:
    void Choose(PlayScreenAction action);

    bool _click = false;
};

}  // namespace Framework::UI
