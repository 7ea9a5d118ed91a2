/*
 * Hands the runtime the component types and a callback that builds the start scene. A type that
 * fails to register is logged, the others still register, and the callback is set either way.
 */
#include "app/game_entry.h"

#include <utility>

#include "app/game_app.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "play/play_types.h"
#include "quiz/quiz_types.h"
#include "stage/stage_types.h"
#include "ui/ui_types.h"

namespace Framework {

void RegisterGame(engine::Runtime& runtime, LaunchOptions launch) {
    engine::TypeRegistry& types = runtime.Types();
    for (engine::Status registered : {types.Register<GameApp::GameApp>(), UI::RegisterUiTypes(types),
                                      Play::RegisterPlayTypes(types), Stage::RegisterStageTypes(types),
                                      Quiz::RegisterQuizTypes(types)}) {
        if (!registered) engine::LogError(registered.GetError().Describe());
    }
    // The start scene is the application root; its creation starts every manager.
    runtime.GetWorld().SetStartScene([launch = std::move(launch)](engine::World& world) {
        // AddComponent runs OnCreate before the options are set, so the start-up steps cannot read
        // them; OnStart can. The callback keeps its own copy, so a reload gets the same options.
        world.CreateNode("GameApp")->AddComponent<GameApp::GameApp>()->SetLaunchOptions(launch);
    });
}

}  // namespace Framework
