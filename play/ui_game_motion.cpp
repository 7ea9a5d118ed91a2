// The frame loop: input, note motion, setting notes in motion as their slots come due, and the
// end of the song.
//
// Notes move by the frame's own scaled delta time. A note set in motion late within its slot jumps
// ahead by the part of the slot already gone, so a note always stands where its slot and the play
// time put it, and the note reaches its zone exactly when the music plays its beat. (A running
// average of frame times would leave every note behind the music for many frames after a hitch.)
#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/material.h"
#include "engine/ui/slider.h"
#include "play/game_unit.h"
#include "play/ui_game.h"

namespace Framework::UI {

using DEFINE::eNukletType;
using DEFINE::ePickState;

namespace {
constexpr float kHeldNudge = 0.00001f;  // keeps the physics reporting a held note's contact
constexpr std::string_view kTailValue = "_TailValue";
}  // namespace

double UIGame::Elapsed() const {
    return FrameClock() - _startTime;
}

void UIGame::OnUpdate() {
    UIBase::OnUpdate();
    if (!_gameStart || _gamePause) return;
    CheckPhoneInput();
    CheckEditorInput();
    if (_burningTime || _burningReady) {
        UpdateBurning();
        return;
    }
    UpdateUnitPos();
    CheckUnitActive();
}

void UIGame::UpdateUnitPos() {
    if (_burningTime || _burningReady) return;
    const float step = MoveDistance(GetWorld().Time().DeltaTime());
    const double now = FrameClock();
    for (auto& group : _listActiveGameUnit) {
        for (auto& list : group) {
            for (DEFINE::stGameUnit* note : list) {
                if (!note || !note->_activate) continue;
                engine::Node* node = note->_unitObject.Get();
                if (!node) continue;
                const float direction = note->Direction();
                if (note->_pickState != ePickState::PICK_STAY) {
                    node->SetLocalPosition(node->LocalPosition() + engine::Vec2{step * direction, 0.0f});
                    continue;
                }
                if (note->_nukletType != eNukletType::NUKLET_TAIL) continue;
                node->SetLocalPosition(node->LocalPosition() + engine::Vec2{kHeldNudge * direction, 0.0f});
                if (engine::Node* tail = note->_imgTail.Get()) {
                    tail->SetLocalPosition(tail->LocalPosition() + engine::Vec2{step * direction, 0.0f});
                }
                const Unit::GameUnit* contacts = note->_gameUnit.Get();
                if (note->_tailMaterial && contacts && note->_longNoteTime > 0.0f) {
                    const float held =
                        static_cast<float>(now - contacts->LongNoteStartEnterTime()) / note->_longNoteTime;
                    note->_tailMaterial->SetFloat(
                        kTailValue, note->Side() == 0 ? std::clamp(1.0f - held, 0.0f, 1.0f) : -held);
                }
            }
        }
    }
}

void UIGame::CheckUnitActive() {
    if (_burningTime || _burningReady) return;
    const double elapsed = Elapsed();
    const int current = static_cast<int>(elapsed * DEFINE::COMMON_DEFINE::UNIT_MOVE_SECOND);
    // Every slot passed since the last frame, so that a long frame loses no note.
    const int last = std::min(current, kSlotsPerLane - 1);
    for (int slot = _lastActivatedSlot + 1; slot <= last; ++slot) ActivateSlot(slot, elapsed);
    _lastActivatedSlot = std::max(_lastActivatedSlot, last);

    // Three seconds after the last note is resolved the stage ends. A chart without notes has
    // nothing to wait for and ends at the song's end time.
    if (_judge.TakeAllResolved()) {
        _gameTotalTime = static_cast<float>(elapsed) + kEndDelayAfterLastNote;
    }
    if (elapsed >= static_cast<double>(_gameTotalTime) && !_showEndPopup) {
        const engine::Slider* gauge = _gageBurning.Get();
        if (gauge && gauge->Value() >= gauge->MaxValue()) {
            StartBurningOnce();
        } else {
            GamePlayEnd();
        }
        _showEndPopup = true;
    }
}

void UIGame::ActivateSlot(int slot, double elapsed) {
    const double late = elapsed - static_cast<double>(slot) / DEFINE::COMMON_DEFINE::UNIT_MOVE_SECOND;
    for (int lane = 0; lane < kLanes; ++lane) {
        DEFINE::stGameUnit* note = _arrGameUnit[lane][slot].get();
        if (!note || note->_activate) continue;
        note->_activate = true;
        _listActiveGameUnit[note->LineGroup()][note->Side()].push_back(note);
        engine::Node* node = note->_unitObject.Get();
        if (!node) continue;
        if (auto* collider = node->GetComponent<engine::BoxCollider2D>()) collider->SetEnabled(true);
        if (late > 0.0) {
            node->SetLocalPosition(
                node->LocalPosition() +
                engine::Vec2{MoveDistance(static_cast<float>(late)) * note->Direction(), 0.0f});
        }
    }
}

void UIGame::DropdownSpeedValueChange(int nValue) {
    if (nValue < 0 || nValue >= static_cast<int>(_listGameSpeedValue.size())) {
        engine::LogInfo("Speed Index is over!! => " + std::to_string(nValue));
        return;
    }
    _gameSpeed = static_cast<float>(_listGameSpeedValue[nValue]);
    engine::LogInfo("Drop Value : " + std::to_string(_listGameSpeedValue[nValue]));
}

}  // namespace Framework::UI
