/*
 * Ties each pause button to one play screen action, a member function pointer that Choose carries
 * out.
 */
#include "stage/ui_popup_menu.h"

#include "app/game_types.h"

namespace Framework::UI {

[[maybe_unused]] static const bool kRegistered = GameTypes::Add<UIPopupMenu>();

bool UIPopupMenu::RegisterControls() {
    ButtonAddListner("Btn_restart", [this] { OnRestartClick(); });
    ButtonAddListner("Btn_stageout", [this] { OnStageOutClick(); });
    ButtonAddListner("Btn_close", [this] { OnCloseClick(); });
    return true;
}

void UIPopupMenu::Choose(PlayScreenAction action) {
    // The flag is never cleared, so a press while the menu is closing cannot start a second
    // action.
    if (_click) return;
    _click = true;
    PlayClickSound();
    LeaveOverCurrentScreen(*this, action);
}

}  // namespace Framework::UI
