// Framework::UI::UIStage: the stage map's screen as far as the scene flow needs it: its template,
// its title in the running language, its music, and a button that quits the game.
#pragma once

#include <string_view>

#include "ui/ui_screen_base.h"

namespace Framework::UI {

class UIStage final : public UIScreenBase {
public:
    static constexpr std::string_view kTypeName = "Framework.UI.UIStage";
    static constexpr std::string_view kStageMusic = "Sound/backsound/Main";
    std::string_view TypeName() const override { return kTypeName; }

    // "btn_quit" quits the game.
    bool RegisterControls() override;
    // Shows the title "txt_stage_title" and starts the music.
    bool OnEnter() override;
};

}  // namespace Framework::UI
