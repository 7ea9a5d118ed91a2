// Framework::UI::IResultPopup: what the play screen hands the result popup when a stage ends,
// in this order: the outcome, the score, the stage, the score's breakdown.
#pragma once

#include <string_view>

namespace Framework::UI {

class IResultPopup {
public:
    static constexpr std::string_view kPopupName = "UIPopupGameEnd";

    virtual void SetComplete(bool complete) = 0;
    virtual void SetScore(int score) = 0;
    virtual void SetStage(int nStage) = 0;
    virtual void SetResultCalcText(std::string_view szResult) = 0;

protected:
    ~IResultPopup() = default;
};

}  // namespace Framework::UI
