/*
 * Runs the stage map's screen: a quit button wired at registration, then title and music on entry
 * once the base has entered.
 */
#include "ui/ui_stage.h"

#include "app/define/string_define.h"
#include "app/game_types.h"
#include "engine/ui/text.h"
#include "ui/localization_mgr.h"

namespace Framework::UI {

// The initialiser matters for its side effect, adding the type at start-up; the bool is not read.
[[maybe_unused]] static const bool kRegistered = GameTypes::Add<UIStage>();

bool UIStage::RegisterControls() {
    ButtonAddListner("btn_quit", [this] {
        PlayClickSound();
        ApplicationQuit();
    });
    return true;
}

bool UIStage::OnEnter() {
    if (!UIBase::OnEnter()) return false;
    if (auto* title = FindControl<engine::Text>("txt_stage_title")) {
        title->SetText(Localization::LocalizationMgr::Instance().GetStringByStringTable(
            DEFINE::STRING_DEFINE::STRING_37));
    }
    SoundPlay(kStageMusic, false, true);
    return true;
}

}  // namespace Framework::UI
