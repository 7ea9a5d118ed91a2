// The frame loop: input, note motion, setting notes in motion as their slots come due, and the
// end of the song.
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

double UIGame::Elapsed() const {
    return FrameClock() - _startTime;
}

void UIGame::OnUpdate() {
    UIBase::OnUpdate();
    if (!_gameStart || _gamePause) return;
    FollowMusic();
    CheckPhoneInput();
    CheckEditorInput();
    ResolveLeftNotes();
    if (_burning.Running() || _burning.Ready()) {
        UpdateBurning();
        return;
    }
    UpdateUnitPos();
    CheckUnitActive();
}

void UIGame::UpdateUnitPos() {
    if (_burning.Running() || _burning.Ready()) return;
    // Before moving: the last physics step has reported every contact the notes made.
    MissPassedNotes();
    const float step = GetWorld().Time().DeltaTime() + static_cast<float>(_noteClock.LastStep());
    _field.Move(UnitsPerSecond() * step, FrameClock());
    _fieldMoment = FrameClock();
}

void UIGame::CheckUnitActive() {
    if (_burning.Running() || _burning.Ready()) return;
    const double elapsed = Elapsed();
    _field.ActivateDue(elapsed, UnitsPerSecond());

    // Three seconds after the last note is resolved the stage ends. A chart without notes has
    // nothing to wait for and ends at the song's end time.
    if (_judge.TakeAllResolved()) {
        _gameTotalTime = static_cast<float>(elapsed) + kEndDelayAfterLastNote;
    }
    if (elapsed >= static_cast<double>(_gameTotalTime) && !_showEndPopup) {
        _lanes.ShowTip(false);
        if (_burning.GaugeFull()) {
            StartBurningOnce();
        } else {
            GamePlayEnd();
        }
        _showEndPopup = true;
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
