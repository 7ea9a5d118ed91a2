/*
 * Registers five popup types and reduces their results to one status.
 */
#include "stage/stage_types.h"

#include "engine/object/type_registry.h"
#include "stage/ui_popup_game_end.h"
#include "stage/ui_popup_menu.h"
#include "stage/ui_popup_move_time.h"
#include "stage/ui_popup_stage_start.h"

namespace Framework::Stage {

engine::Status RegisterStageTypes(engine::TypeRegistry& types) {
    engine::Status first;
    // The list is built in full before the loop starts, so a failure cannot keep later types from
    // being registered.
    for (engine::Status registered : {types.Register<UI::UIPopupGameEnd>(), types.Register<UI::UIPopupMenu>(),
                                      types.Register<UI::UIPopupSuccess>(), types.Register<UI::UIPopupFail>(),
                                      types.Register<UI::UIPopupStageStart>()}) {
        // Once first holds a failure, later ones no longer replace it.
        if (!registered && first) first = registered;
    }
    return first;
}

}  // namespace Framework::Stage
