/*
 * Quits through the device service when there is one, and restarts through the plugged-in
 * application root, or by reloading the start scene without one.
 */
#include "ui/ui_screen_base.h"

#include "engine/device/device.h"
#include "engine/object/world.h"
#include "ui/ui_outlets.h"

namespace Framework::UI {

void UIScreenBase::ApplicationQuit() {
    if (engine::Device* device = GetWorld().GetServices().device) device->Quit();
}

void UIScreenBase::ApplicationReStart() {
    if (IUIApplication* application = UIOutlets::Application()) {
        application->RestartApplication();
    } else {
        GetWorld().ReloadStartScene();
    }
}

}  // namespace Framework::UI
