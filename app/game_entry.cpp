#include "app/game_entry.h"

#include "engine/runtime/runtime.h"

namespace Framework {

void RegisterGame(engine::Runtime& runtime) {
    runtime.GetWorld().SetStartScene([](engine::World& world) { world.CreateNode("Main"); });
}

}  // namespace Framework
