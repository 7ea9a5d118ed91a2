// Touches and keys: a touch that begins on a lane's key presses that lane, the end of the touch
// releases it, each at the moment it was made; the keyboard's lane keys do the same. The press
// is judged (ui_game_judgement.cpp) and the lane lit by its outcome. During burning mode a touch
// is a tap for it, and a touch on a clear-all item button uses the item.
#include <array>
#include <optional>
#include <utility>

#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/object/world.h"
#include "play/ui_game.h"
#include "progress/game_mgr.h"

namespace Framework::UI {

namespace {

// The keyboard's keys by lane: the left hand plays side 0, the right hand side 1.
constexpr std::array<std::pair<engine::Key, int>, 6> kLaneKeys{{{engine::Key::Q, 0},
                                                                {engine::Key::O, 1},
                                                                {engine::Key::A, 2},
                                                                {engine::Key::K, 3},
                                                                {engine::Key::Z, 4},
                                                                {engine::Key::M, 5}}};
constexpr engine::Key kClearAllKey = engine::Key::Num1;

}  // namespace

void UIGame::CheckPhoneInput() {
    const engine::Input* input = engine::Input::Active();
    if (!input || input->TouchCount() == 0) return;
    for (const engine::Touch& touch : input->Touches()) {
        switch (touch.phase) {
            case engine::TouchPhase::Began:
                HandleTouchBegan(touch);
                break;
            // A canceled touch (the system took the finger) lets go of its lane like an ended one,
            // or the lane would stay pressed for the rest of the play.
            case engine::TouchPhase::Ended:
            case engine::TouchPhase::Canceled:
                HandleTouchEnded(touch);
                break;
            case engine::TouchPhase::Moved:
            case engine::TouchPhase::Stationary:
                break;
        }
    }
}

void UIGame::HandleTouchBegan(const engine::Touch& touch) {
    _lanes.UseKeyboard(false);
    if (TapBurning(touch.position)) return;
    // Once the play has ended, or while a popup covers the lanes, a touch is the popup's.
    if (!LanesTakeInput()) return;
    if (const std::optional<int> lane = _lanes.LaneAt(touch.position)) {
        OnBtnClickInput(*lane, true, PlayMomentOf(touch.moment));
        _lanes.Press(*lane);
        _lanes.HoldFinger(touch.fingerId, *lane);
    }
    const engine::Input* input = engine::Input::Active();
    UseClearAllAt(input ? input->PointerPosition() : touch.position);
}

void UIGame::HandleTouchEnded(const engine::Touch& touch) {
    std::optional<int> lane = _lanes.FingerLane(touch.fingerId);
    // A touch that pressed no lane (on a popup, the burning image or beside the keys) has none
    // to let go of, short of a lane still pressed where it ends.
    if (!lane) lane = _lanes.PressedLaneAt(touch.position);
    if (!lane) return;
    ReleaseLane(*lane, PlayMomentOf(touch.moment));
}

void UIGame::ReleaseLane(int lane, double playMoment) {
    OnBtnClickInput(lane, false, playMoment);
    _lanes.Release(lane);
}

// The keyboard plays like the touch keys; the mouse is already a finger of the touch input.
void UIGame::CheckEditorInput() {
    const engine::Input* input = engine::Input::Active();
    if (!input) return;
    if (!LanesTakeInput()) {
        // A key held as the play ended lets go of its lane.
        for (const auto& [key, lane] : kLaneKeys) {
            if (input->KeyUp(key) && _lanes.Pressed(lane))
                ReleaseLane(lane, PlayMomentOf(input->KeyTime(key)));
        }
        return;
    }
    for (const auto& [key, lane] : kLaneKeys) {
        if (!_lanes.Playable(lane) || BurningRunning()) continue;
        if (input->KeyDown(key)) {
            _lanes.UseKeyboard(true);
            OnBtnClickInput(lane, true, PlayMomentOf(input->KeyTime(key)));
            _lanes.Press(lane);
        }
        if (input->KeyUp(key) && _lanes.Pressed(lane)) ReleaseLane(lane, PlayMomentOf(input->KeyTime(key)));
    }
    if (input->KeyDown(kClearAllKey) && !BurningRunning()) UseClearAllByKey();
}

std::optional<double> UIGame::LaneReleaseMoment(int lane) const {
    const engine::Input* input = engine::Input::Active();
    if (!input || lane < 0 || lane >= kLanes || !_lanes.Pressed(lane)) return std::nullopt;
    for (const engine::Touch& touch : input->Touches()) {
        if (touch.phase != engine::TouchPhase::Ended && touch.phase != engine::TouchPhase::Canceled) continue;
        if (_lanes.FingerLane(touch.fingerId) == lane) return PlayMomentOf(touch.moment);
    }
    for (const auto& [key, keyLane] : kLaneKeys) {
        if (keyLane == lane && input->KeyUp(key)) return PlayMomentOf(input->KeyTime(key));
    }
    return std::nullopt;
}

void UIGame::OnBtnClickInput(int nValue, bool bDown) {
    OnBtnClickInput(nValue, bDown, PlayClock());
}

void UIGame::OnBtnClickInput(int nValue, bool bDown, double playMoment) {
    if (nValue < 0 || nValue >= kLanes) return;
    if (!bDown) {
        ReleaseHold(nValue, playMoment);
        return;
    }
    const bool hit = PressLane(nValue, playMoment);
    _lanes.ShowLights(nValue, hit, true);
}

void UIGame::HideTip() {
    _lanes.ShowTip(false);
}

const std::vector<int>& UIGame::ActiveKeys() const {
    return _lanes.Active();
}

engine::Node* UIGame::KeyNode(int lane) const {
    return _lanes.Key(lane);
}

bool UIGame::LanePressed(int lane) const {
    return _lanes.Pressed(lane);
}

bool UIGame::TipShown() const {
    return _lanes.TipShown();
}

bool UIGame::KeyHintShown(int lane) const {
    return _lanes.KeyHintShown(lane);
}

engine::Node* UIGame::GoalNode(int lineGroup) const {
    return _lanes.Goal(lineGroup);
}

void UIGame::Vibrate() {
    if (!GameMgr::Instance().GetOption(DEFINE::eOption::OPTION_VIBRATION)) return;
    if (engine::Device* device = GetWorld().GetServices().device) device->Vibrate(kVibrationMilliseconds);
}

}  // namespace Framework::UI
