#include "app_root/game_entry.h"

#include <utility>

#include "app/game_types.h"
#include "app_root/game_app.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"

namespace Framework {

void RegisterGame(engine::Runtime& runtime, LaunchOptions launch) {
    if (engine::Status registered = GameTypes::RegisterAll(runtime.Types()); !registered) {
        engine::LogError(registered.GetError().Describe());
    }
    // The start scene is the application root; its creation starts every manager.
    runtime.GetWorld().SetStartScene([launch = std::move(launch)](engine::World& world) {
        world.CreateNode("GameApp")->AddComponent<GameApp::GameApp>()->SetLaunchOptions(launch);
    });
}

}  // namespace Framework
