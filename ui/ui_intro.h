// Framework::UI::UIIntro: the title screen. It shows its first panel, starts the banner and the
// title music, and waits for the start button (or Return or Space on a keyboard), which leads to
// the stage map.
#pragma once

#include <string_view>

#include "engine/object/handle.h"
#include "ui/ui_screen_base.h"

namespace Framework::UI {

class UIIntro final : public UIScreenBase {
public:
    static constexpr std::string_view kTypeName = "Framework.UI.UIIntro";
    static constexpr std::string_view kTitleMusic = "Sound/backsound/soundFX/intro_start";
    std::string_view TypeName() const override { return kTypeName; }

    // Finds the first panel "Step_1" and puts OnBtnClickStart on "btn_start".
    bool RegisterControls() override;
    bool OnEnter() override;
    // Return and Space press the start button.
    void OnUpdate() override;
    // The title music stops when the title is left.
    void Terminate() override;

    void OnBtnClickStart();
    void GotoStage();

private:
    engine::Handle<engine::Node> _objStep1;
};

}  // namespace Framework::UI
