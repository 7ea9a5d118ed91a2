// Framework::UI::IStageStartPopup and IQuizTestPopup: what the stage map hands the popups it opens,
// right after the UI manager has opened them by name.
#pragma once

#include <cstdint>
#include <string_view>

namespace Framework::Table {
struct QuizkindTable;
}

namespace Framework::UI {

class IStageStartPopup {
public:
    static constexpr std::string_view kPopupName = "UIPopupStageStart";

    // The stage, the stage row's first element and the element to present. Does nothing unless
    // nSelectUnitIDX is not 0 and nStage is at least 1.
    virtual void SetStage(int nStage, uint32_t nStartUnitIDX, uint32_t nSelectUnitIDX) = 0;

protected:
    ~IStageStartPopup() = default;
};

class IQuizTestPopup {
public:
    static constexpr std::string_view kPopupName = "UIPopupQuizTest";

    // The two stages the player picked, in pick order (0 for a kind that needs no pick), and the
    // kind of test.
    virtual void InitData(int nStartIDX, int nEndIDX, const Table::QuizkindTable& kind) = 0;

protected:
    ~IQuizTestPopup() = default;
};

}  // namespace Framework::UI
