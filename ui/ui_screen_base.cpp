#include "ui/ui_screen_base.h"

#include "app/game_app.h"
#include "engine/device/device.h"
#include "engine/object/world.h"

namespace Framework::UI {

void UIScreenBase::ApplicationQuit() {
    if (engine::Device* device = GetWorld().GetServices().device) device->Quit();
}

void UIScreenBase::ApplicationReStart() {
    GameApp::GameApp::LoadLevel(0);
}

}  // namespace Framework::UI
