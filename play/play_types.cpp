/*
 * Registers the screen, note and auto-player types and returns the first failure, or success. The
 * list is built before the loop starts, so one failed registration does not keep the others from
 * being tried.
 */
#include "play/play_types.h"

#include "engine/object/type_registry.h"
#include "play/auto_player.h"
#include "play/game_unit.h"
#include "play/ui_game.h"

namespace Framework::Play {

engine::Status RegisterPlayTypes(engine::TypeRegistry& types) {
    engine::Status first;
    for (engine::Status registered :
         {types.Register<UI::UIGame>(), types.Register<Unit::GameUnit>(), types.Register<AutoPlayer>()}) {
        if (!registered && first) first = registered;
    }
    return first;
}

}  // namespace Framework::Play
