// Framework::UI::UIScreenBase: what the four scene screens share beyond UIBase: a depth counter
// that hands out the next number on each read, and the quit and restart operations that a
// screen's controls may call.
#pragma once

#include "ui/ui_base.h"

namespace Framework::UI {

class UIScreenBase : public UIBase {
public:
    // 1, 2, 3, ... after Initialize.
    int LASTDEPTH() override {
        SetLASTDEPTH(UIBase::LASTDEPTH() + 1);
        return UIBase::LASTDEPTH();
    }
    void ApplicationQuit();
    // Restarts the whole application from its start scene.
    void ApplicationReStart();
};

}  // namespace Framework::UI
