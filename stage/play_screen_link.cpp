/*
 * Runs an action of the play screen for a popup and then starts the popup's closing; over another
 * screen the action is skipped but the popup still closes.
 */
#include "stage/play_screen_link.h"

#include "ui/ui_mgr.h"

namespace Framework::UI {

IPlayScreen* AsPlayScreen(UIBase* screen) {
    if (!screen || screen->UIID() != IPlayScreen::kUIID) return nullptr;
    return dynamic_cast<IPlayScreen*>(screen);
}

void LeaveOverScreen(UIPopupBase& popup, UIBase* currentScreen, PlayScreenAction action) {
    if (!currentScreen) return;
    if (IPlayScreen* playScreen = AsPlayScreen(currentScreen)) (playScreen->*action)();
    popup.StartRoutine("ClosePopupRoutine", UIMgr::ClosePopupRoutine());
}

void LeaveOverCurrentScreen(UIPopupBase& popup, PlayScreenAction action) {
    // Without a registered UI manager the screen is null, so the popup stays open.
    const UIMgr* ui = UIMgr::RegisteredInstance();
    LeaveOverScreen(popup, ui ? ui->CurrentUI() : nullptr, action);
}

}  // namespace Framework::UI
