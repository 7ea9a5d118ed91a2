// The frame loop and the play's timeline: input, note motion, setting notes in motion as their
// slots come due and the end of the song; the speed choice; pause and resume (also when the
// application goes to the background) and the back key.
#include <string>

#include "engine/audio/audio_system.h"
#include "engine/audio/music_player.h"
#include "engine/core/log.h"
#include "engine/object/world.h"
#include "play/ui_game.h"
#include "sound/sound_mgr.h"
#include "ui/ui_mgr.h"

namespace Framework::UI {

double UIGame::Elapsed() const {
    return _timeline.Elapsed(FrameClock());
}

float UIGame::UnitsPerSecond() const {
    return _timeline.UnitsPerSecond();
}

void UIGame::OnUpdate() {
    UIBase::OnUpdate();
    if (!_timeline.Running()) return;
    CheckPhoneInput();
    CheckEditorInput();
    ResolveLeftNotes();
    if (BurningRunning() || BurningReady()) {
        UpdateBurning();
        return;
    }
    MoveNotes();
    const double elapsed = Elapsed();
    ActivateDueNotes(elapsed);
    CheckPlayEnd(elapsed);
}

// Three seconds after the last note is resolved the stage ends. A chart without notes has nothing
// to wait for and ends at the song's end time.
void UIGame::CheckPlayEnd(double elapsed) {
    if (TakeAllResolved()) _timeline.EndAfterLastNote(elapsed);
    if (!_timeline.EndDue(elapsed)) return;
    HideTip();
    FinishSong();
    _timeline.MarkEndHandled();
}

bool UIGame::LanesTakeInput() const {
    const UIMgr* ui = UIMgr::RegisteredInstance();
    return !_timeline.EndHandled() && !(ui && ui->GetPopupCount() > 0);
}

void UIGame::DropdownSpeedValueChange(int nValue) {
    if (!_timeline.ChooseSpeed(nValue)) {
        engine::LogInfo("Speed Index is over!! => " + std::to_string(nValue));
        return;
    }
    engine::LogInfo("Drop Value : " + std::to_string(static_cast<int>(_timeline.Speed())));
}

void UIGame::OnBackKeyPressed() {
    if (!_timeline.Started() || _timeline.Paused() || !LanesTakeInput()) {
        UIBase::OnBackKeyPressed();
        return;
    }
    OnBtnClickMenu();
}

void UIGame::GamePause() {
    GetWorld().Time().SetTimeScale(0.0f);
    _timeline.SetPaused(true);
    SetPauseButtons(true);
    if (_musicID >= 0) {
        if (engine::AudioSystem* audio = engine::AudioSystem::Of(GetWorld())) audio->Music().Pause(_musicID);
    }
    if (Sound::SoundMgr* sound = Sound::SoundMgr::RegisteredInstance()) sound->OnGamePause(true);
}

void UIGame::GameResume() {
    GetWorld().Time().SetTimeScale(1.0f);
    _timeline.SetPaused(false);
    SetPauseButtons(false);
    if (_musicID >= 0) {
        if (engine::AudioSystem* audio = engine::AudioSystem::Of(GetWorld())) audio->Music().Resume(_musicID);
    }
    if (Sound::SoundMgr* sound = Sound::SoundMgr::RegisteredInstance()) sound->OnGamePause(false);
}

bool UIGame::GameStarted() const {
    return _timeline.Started();
}

bool UIGame::GamePaused() const {
    return _timeline.Paused();
}

bool UIGame::EndHandled() const {
    return _timeline.EndHandled();
}

float UIGame::GameSpeed() const {
    return _timeline.Speed();
}

float UIGame::StartBGMTime() const {
    return _timeline.LeadIn();
}

float UIGame::GameTotalTime() const {
    return _timeline.End();
}

double UIGame::StartTime() const {
    return _timeline.StartTime();
}

}  // namespace Framework::UI
