// Framework::UI::LaneKeys: the play screen's lanes as the player touches them: each lane's key
// control and lights, its line group and goal, which lanes the chart plays, which are pressed and
// which finger pressed them. It owns these controls; the play screen decides what a press does.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "app/define/common_define.h"
#include "engine/core/math.h"
#include "engine/object/handle.h"
#include "play/play_records.h"

namespace engine {
class Node;
}

namespace Framework::UI {

class UIBase;

class LaneKeys {
public:
    static constexpr int kLanes = DEFINE::COMMON_DEFINE::MAX_KEY_UNIT;
    static constexpr int kLineGroups = DEFINE::COMMON_DEFINE::TOTAL_LINE_GROUP;

    LaneKeys() { _listActiveKey.reserve(kLanes); }

    // Finds the lanes' controls in the screen's template and hides the lines and lights.
    void Bind(const UIBase& screen);
    // No lane dressed and none pressed, as before a chart is read.
    void Reset();
    // Lets go of every lane, as at a restart.
    void ReleaseAll();

    // The element whose look dresses `lane`'s key; a lane the chart leaves out keeps its last one.
    void SetKeyUnit(int lane, unsigned unitIndex);
    // Dresses the key of every lane with a known element and shows those lanes and their lines.
    void Dress();

    const std::vector<int>& Active() const { return _listActiveKey; }
    bool Playable(int lane) const;
    // The lowest line group a played lane is in.
    int LowestActiveGroup() const;
    // The line of every played lane, hidden while burning mode runs.
    void HideLines();

    // The played lane whose key is at the screen point, if any.
    std::optional<int> LaneAt(engine::Vec2 point) const;
    // A pressed lane whose key is at the screen point, if any.
    std::optional<int> PressedLaneAt(engine::Vec2 point) const;
    void Press(int lane);
    void Release(int lane);
    bool Pressed(int lane) const { return _arrKeyState[lane].bClick; }
    // The lane a finger pressed, remembered until the same finger presses another.
    void HoldFinger(int fingerId, int lane) { _dciFingerData[fingerId] = lane; }
    std::optional<int> FingerLane(int fingerId) const;

    // Shows the lane's line and/or touch highlight; the other stays as it is.
    void ShowLights(int lane, bool line, bool touch);
    void HideLights(int lane);

    engine::Node* Key(int lane) const { return _arrKeyUnit[lane]._objKey.Get(); }
    engine::Node* StartPos(int lane) const { return _progressGroup[lane / 2]._objStartPos[lane % 2].Get(); }
    engine::Node* Goal(int lineGroup) const { return _objGoal[lineGroup].Get(); }
    engine::Node* LineGroup(int lineGroup) const { return _progressGroup[lineGroup]._objLineGroup.Get(); }

    // While a keyboard is in use (a key pressed since the last touch) each played lane shows its key.
    void UseKeyboard(bool inUse);
    bool KeyboardInUse() const { return _keyboardInUse; }
    bool KeyHintShown(int lane) const;

    // The first play's tip on how to play the lanes; it goes once the first note is judged.
    void ShowTip(bool shown);
    bool TipShown() const;

    // Whether a visible control lies under the screen point.
    static bool PointOn(engine::Node* control, engine::Vec2 point);

private:
    std::array<DEFINE::stProgressGroup, kLineGroups> _progressGroup;
    std::array<engine::Handle<engine::Node>, kLineGroups> _objGoal;
    engine::Handle<engine::Node> _tip;
    std::array<engine::Handle<engine::Node>, kLanes> _keyHint;
    bool _keyboardInUse = false;
    std::array<unsigned, kLanes> _listKeyIndex{};
    std::array<DEFINE::stKeyUnit, kLanes> _arrKeyUnit;
    std::array<DEFINE::stKeyState, kLanes> _arrKeyState;
    std::vector<int> _listActiveKey;
    std::map<int, int> _dciFingerData;
};

}  // namespace Framework::UI
