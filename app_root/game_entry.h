// What the engine runtime needs from the game: its component types and its start scene.
#pragma once

#include "app_root/launch_options.h"

namespace engine {
class Runtime;
}

namespace Framework {

// Registers every game component type and sets the start scene (the application root), which
// starts as `launch` says.
void RegisterGame(engine::Runtime& runtime, LaunchOptions launch = {});

}  // namespace Framework
