// Framework::UI::UICI: the logo screen. It plays the studio's logo movie full screen and then
// moves on to the title by itself.
#pragma once

#include <string_view>

#include "engine/routine/routine.h"
#include "ui/ui_screen_base.h"

namespace Framework::UI {

class UICI final : public UIScreenBase {
public:
    static constexpr std::string_view kTypeName = "Framework.UI.UICI";
    static constexpr std::string_view kLogoMovie = "StreamingAssets/QUILLMARSH_Logo_Movie";
    std::string_view TypeName() const override { return kTypeName; }

    // Starts the logo routine, then enters as every screen does.
    bool OnEnter() override;
    void OnButtonClick();

private:
    engine::Routine LogoRoutine();
    void PlayLogoMovie();
};

}  // namespace Framework::UI
