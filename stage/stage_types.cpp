#include "stage/stage_types.h"

#include "engine/object/type_registry.h"
#include "stage/ui_popup_game_end.h"
#include "stage/ui_popup_menu.h"
#include "stage/ui_popup_move_time.h"
// The stage map, its popups and the quiz button component its template carries.
#include "quiz/ui_quiz_idx.h"
#include "stage/ui_popup_ad_reward.h"
#include "stage/ui_popup_lab.h"
#include "stage/ui_popup_msg_box.h"
#include "stage/ui_popup_settings.h"
#include "stage/ui_stage.h"

namespace Framework::Stage {

engine::Status RegisterStageTypes(engine::TypeRegistry& types) {
    engine::Status first;
    for (engine::Status registered :
         {types.Register<UI::UIPopupGameEnd>(), types.Register<UI::UIPopupMenu>(),
          types.Register<UI::UIPopupSuccess>(), types.Register<UI::UIPopupFail>(),
          // The stage map and its popups.
          types.Register<UI::UIStage>(), types.Register<UI::UIQuizIDX>(), types.Register<UI::UIPopupLAB>(),
          types.Register<UI::UIPopupSettings>(), types.Register<UI::UIPopupMsgBox>(),
          types.Register<UI::UIPopupADReward>()}) {
        if (!registered && first) first = registered;
    }
    return first;
}

}  // namespace Framework::Stage
