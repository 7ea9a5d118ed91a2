// How the popups over the play screen (the pause menu, the result popup) reach it: only through
// the UI manager's current screen, and only when that screen's UI id names the play screen, so a
// popup opened over any other screen acts on nothing.
#pragma once

#include "ui/play_screen.h"

namespace Framework::UI {

class UIBase;
class UIPopupBase;

using PlayScreenAction = void (IPlayScreen::*)();

// The screen as the play screen, or null when its UI id is another or it does not answer as one.
IPlayScreen* AsPlayScreen(UIBase* screen);

// A popup leaving over `currentScreen`: `action` runs on it when it is the play screen, and the
// popup closes one frame later. Without a current screen nothing happens and the popup stays.
void LeaveOverScreen(UIPopupBase& popup, UIBase* currentScreen, PlayScreenAction action);
// The same over the UI manager's current screen.
void LeaveOverCurrentScreen(UIPopupBase& popup, PlayScreenAction action);

}  // namespace Framework::UI
