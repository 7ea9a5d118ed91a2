// Framework::UI::IPlayScreen: what the popups over the play screen (the menu, the result popup)
// ask of it. They check the UI manager's current screen by its UI id first, so a popup opened over
// any other screen does nothing.
#pragma once

#include <string_view>

namespace Framework::UI {

class IPlayScreen {
public:
    static constexpr std::string_view kUIID = "Framework.UI.UIGame";

    // Back to the count-down of the same stage.
    virtual void GameRestart() = 0;
    // Leaves for the stage map.
    virtual void GotoStage() = 0;
    virtual void GameResume() = 0;

protected:
    ~IPlayScreen() = default;
};

}  // namespace Framework::UI
