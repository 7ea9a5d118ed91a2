// Framework::UI::UIPopupGameEnd: the result popup the play screen opens when a stage ends. The
// play screen has computed and saved everything; the popup shows the outcome, the score and its
// breakdown, and two element slots: the stage's element with its stage progress, and the next
// stage's element with how far that one has come. From it the player retries the stage or goes back
// to the map, sometimes through a rewarded video. Opening it asks for the store review.
//
// The play screen sets Complete and Score, then calls SetStage and SetResultCalcText, in that order.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/object/handle.h"
#include "ui/click_delay.h"
#include "ui/result_popup.h"
#include "ui/ui_popup_base.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace Framework::Table {
struct StageTable;
}

namespace Framework::UI {

class UIPopupGameEnd final : public UIPopupBase, public IResultPopup {
public:
    static constexpr std::string_view kTypeName = "Framework.UI.UIPopupGameEnd";
    static constexpr std::string_view kResultSound = "Sound/backsound/soundFX/result_success";
    static constexpr int kSlotCount = 2;
    std::string_view TypeName() const override { return kTypeName; }

    void OnCreate() override { SetTicking(true); }
    // The click delay runs down.
    void Tick() override;

    // Asks for the store review, then takes the popup id.
    bool OnEnter() override;
    bool RegisterControls() override;
    void UnRegisterControls() override;
    // The rewarded video has ended, however it ended: back to the map.
    void ReceiveMessage(int nMessage, std::string_view szCallUID, int nValue) override;

    bool Complete() const { return _complete; }
    void SetComplete(bool complete) override { _complete = complete; }
    int Score() const { return _score; }
    void SetScore(int score) override { _score = score; }

    // Fills the slots, the caption and the score for stage `nStage` and plays the result sound. A
    // negative stage does nothing; a stage without a row is logged and changes nothing.
    void SetStage(int nStage) override;
    void SetResultCalcText(std::string_view szResult) override;

    void OnReStartClick();
    void OnStageClick();

private:
    struct Slot {
        engine::Handle<engine::Node> objActiveNuklet;
        engine::Handle<engine::Image> imgActiveEdge;
        engine::Handle<engine::Image> imgActiveName;
        engine::Handle<engine::Text> txtNukletNumber;
        engine::Handle<engine::Text> txtNukletName;
        engine::Handle<engine::Text> txtNukletGage;
    };

    // Slot `n` shows the element StartUnitIDX + n of `stage`, or hides when that element has no row.
    void ShowSlot(int n, const Table::StageTable& stage, int nStage);
    void BackToStageMap();

    bool _complete = false;
    int _score = 0;
    engine::Handle<engine::Text> _txtCalc;
    engine::Handle<engine::Text> _txtState;
    engine::Handle<engine::Text> _txtResult;
    std::array<Slot, kSlotCount> _slots;
    int _currStage = 0;
    const Table::StageTable* _currStageTable = nullptr;
    Stage::ClickDelay _clickDelay;
};

}  // namespace Framework::UI
