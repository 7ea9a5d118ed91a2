// Touches and keys: a touch that begins on a lane's key presses that lane, the end of the touch
// releases it, each at the moment it was made. A press hits the first playable note of its lane
// with the grade of its distance at that moment; a press with nothing playable is a miss. During burning mode
// a touch on the burning image sends a creature flying, and a touch on a clear-all item button uses the item.
#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <utility>

#include "engine/animation/animation_player.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/object/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "play/effect_mgr.h"
#include "play/game_unit.h"
#include "play/ui_game.h"
#include "progress/game_mgr.h"
#include "tables/rows/song_table.h"
#include "ui/ui_mgr.h"

namespace Framework::UI {

using DEFINE::eColliderState;
using DEFINE::eNukletType;
using DEFINE::ePickState;
using DEFINE::eTouchPhase;

namespace {

// The keyboard's keys by lane: the left hand plays side 0, the right hand side 1.
constexpr std::array<std::pair<engine::Key, int>, 6> kLaneKeys{{{engine::Key::Q, 0},
                                                                {engine::Key::O, 1},
                                                                {engine::Key::A, 2},
                                                                {engine::Key::K, 3},
                                                                {engine::Key::Z, 4},
                                                                {engine::Key::M, 5}}};
constexpr engine::Key kClearAllKey = engine::Key::Num1;

Effect::Vec3 At(engine::Vec2 position) {
    return {position.x, position.y, 0.0f};
}

// Written in place: a press must not cost a heap allocation.
void LogPickTime(double now) {
    constexpr std::string_view kCaption = "Start Pick Time : ";
    std::array<char, 64> line{};
    std::copy(kCaption.begin(), kCaption.end(), line.begin());
    const auto [end, error] = std::to_chars(line.data() + kCaption.size(), line.data() + line.size(), now,
                                            std::chars_format::fixed, 6);
    if (error == std::errc{})
        engine::LogInfo(std::string_view(line.data(), static_cast<std::size_t>(end - line.data())));
}

}  // namespace

bool UIGame::LanesTakeInput() const {
    const UIMgr* ui = UIMgr::RegisteredInstance();
    return !_showEndPopup && !(ui && ui->GetPopupCount() > 0);
}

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
    if (_burning.Running()) {
        if (_burning.IsTapOn(touch.position)) {
            PlayClickSound();
            _burning.SpawnBurningUnit(_expTable);
        }
        return;
    }
    // Once the play has ended, or while a popup covers the lanes, a touch is the popup's.
    if (!LanesTakeInput()) return;
    if (const std::optional<int> lane = _lanes.LaneAt(touch.position)) {
        OnBtnClickInput(*lane, true, PlayMomentOf(touch.moment));
        _lanes.Press(*lane);
        _lanes.HoldFinger(touch.fingerId, *lane);
    }
    if (!_items.ClearAllShown()) return;
    const engine::Input* input = engine::Input::Active();
    if (_items.IsClearAllAt(input ? input->PointerPosition() : touch.position)) OnInGameItemClick(0, true);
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
        if (!_lanes.Playable(lane) || _burning.Running()) continue;
        if (input->KeyDown(key)) {
            _lanes.UseKeyboard(true);
            OnBtnClickInput(lane, true, PlayMomentOf(input->KeyTime(key)));
            _lanes.Press(lane);
        }
        if (input->KeyUp(key) && _lanes.Pressed(lane)) ReleaseLane(lane, PlayMomentOf(input->KeyTime(key)));
    }
    // The item's key works while its buttons show, that is while the player owns one.
    if (input->KeyDown(kClearAllKey) && _items.ClearAllShown() && !_burning.Running())
        OnInGameItemClick(0, true);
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

// A press finds the lane's first note in its zone at the press's moment, by the same distances and
// in the same order as the notes' contacts would: notes before their zones end the search, notes
// past them and notes already pressed are passed over.
void UIGame::OnBtnClickInput(int nValue, bool bDown, double playMoment) {
    if (nValue < 0 || nValue >= kLanes) return;
    NoteField::ActiveList& list = _field.LaneActive(nValue);
    if (bDown) {
        for (DEFINE::stGameUnit* note : list) {
            if (!note || !note->_gameUnit.Get()) continue;
            if (note->_pickState == ePickState::PICK_CLICK || note->_pickState == ePickState::PICK_STAY)
                continue;
            const eColliderState state = ContactAt(*note, playMoment);
            if (state == eColliderState::COLLIDER_STATE_OUT) break;
            if (state == eColliderState::COLLIDER_STATE_EXIT) continue;
            PressHit(*note, nValue, *PlaceAt(*note, playMoment), playMoment);
            return;
        }
        PressMiss(nValue);
        return;
    }
    for (DEFINE::stGameUnit* note : list) {
        const Unit::GameUnit* contacts = note ? note->_gameUnit.Get() : nullptr;
        if (!contacts) continue;
        const eColliderState state = contacts->ColliderState();
        if (state == eColliderState::COLLIDER_STATE_OUT) return;
        if (state == eColliderState::COLLIDER_STATE_EXIT) continue;
        if (note->_pickState == ePickState::PICK_STAY) {
            if (Unit::GameUnit* unit = note->_gameUnit.Get()) unit->ScoreHoldUntil(*this, playMoment);
            note->_pickState = ePickState::PICK_UP;
            ResolveNote(*note);
        }
        return;
    }
}

void UIGame::PressMiss(int lane) {
    _judge.Miss();
    UpdateComboState(eColliderState::COLLIDER_STATE_EXIT);
    _lanes.ShowLights(lane, false, true);
}

void UIGame::PressHit(DEFINE::stGameUnit& note, int lane, const NoteAtPress& place, double playMoment) {
    const int side = lane % 2;
    Unit::GameUnit& contacts = *note._gameUnit.Get();
    const eColliderState grade = Unit::GameUnit::GradeByDistance(place.Distance());
    _timing.Record(place.ErrorMs());
    if (!BeatLogFile().empty()) {
        const double beat = playMoment - place.ErrorMs() / 1000.0;
        _beats.Record(beat - _startTime - static_cast<double>(_startBGMTime), InputMomentOf(beat),
                      GetWorld().Time().RealTime());
    }
    RestartSideAnimation(side);
    CrossFadeCreature(grade == eColliderState::COLLIDER_STATE_GOOD    ? "Good"
                      : grade == eColliderState::COLLIDER_STATE_GREAT ? "Great"
                                                                      : "Perfect");

    Effect::EffectMgr* effects = Effect::EffectMgr::RegisteredInstance();
    if (effects) {
        if (note._nukletType == eNukletType::NUKLET_TAIL) {
            if (engine::Node* goal = _lanes.Goal(lane / 2))
                effects->PlayEffect(note._longNoteFx, At(goal->WorldPosition()));
        } else if (engine::Node* node = note._unitObject.Get()) {
            effects->PlayEffect(note._successFx, At(node->WorldPosition()));
        }
    }
    Vibrate();
    if (engine::Node* point = _fxPoint[side].Get(); effects && point) {
        effects->PlayEffect(note._topFX[side][grade == eColliderState::COLLIDER_STATE_PERFECT ? 1 : 0],
                            At(point->WorldPosition()));
    }

    _judge.Hit(grade);
    ShowScore();
    UpdateComboState(grade);

    if (note._nukletType == eNukletType::NUKLET_TAIL) {
        note._pickState = ePickState::PICK_STAY;
        contacts.SetColliderState(grade);  // the hold's ticks score at the grade of its press
        contacts.SetStartPickTime(playMoment);
        contacts.SetStartOrgPickTime(playMoment);
        LogPickTime(playMoment);
    } else {
        note._pickState = ePickState::PICK_CLICK;
        ResolveNote(note);
    }
    CheckBurningGage();
    _lanes.ShowLights(lane, true, true);
}

void UIGame::Vibrate() {
    if (!GameMgr::Instance().GetOption(DEFINE::eOption::OPTION_VIBRATION)) return;
    if (engine::Device* device = GetWorld().GetServices().device) device->Vibrate(kVibrationMilliseconds);
}

}  // namespace Framework::UI
