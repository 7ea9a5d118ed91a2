// Burning mode: Great and Perfect hits fill the gauge; a full gauge at the end of the song gives a
// three-second count-down and then the song's burning time of tapping the burning image, each tap
// sending a creature of the stage flying. The taps earn the burning bonus.
#include <algorithm>
#include <string>

#include "engine/object/world.h"
#include "play/ui_game.h"
#include "progress/game_mgr.h"
#include "tables/table_helper.h"

namespace Framework::UI {

void UIGame::CheckBurningGage() {
    const int goodHits =
        HitCount(DEFINE::eComboGrade::COMBO_GREAT) + HitCount(DEFINE::eComboGrade::COMBO_PERFECT);
    _burning.FillGauge(goodHits, TotalKeyCount());
}

void UIGame::FinishSong() {
    if (_burning.GaugeFull()) {
        StartBurningOnce();
    } else {
        GamePlayEnd();
    }
}

void UIGame::StartBurningOnce() {
    if (_burning.Ready() || _burning.Running()) return;
    StartRoutine(std::string(kBurningRoutine), StartBurning());
}

engine::Routine UIGame::StartBurning() {
    const GameMgr& game = GameMgr::Instance();
    const int unitCount = game.Play().LaneCount();
    BurningMode::UnitTables units{};
    for (int j = 0; j < unitCount && j < kLanes; ++j) {
        units[j] = Table::TableHelper::GetUnitTable(
            std::min(static_cast<int>(game.Play().CurrentUnitIDX()) + j, kLastUnit));
    }
    _burning.Begin(_expTable, units, unitCount);
    ReleaseMusic();
    SoundPlay(kBurningMusic, true, true);
    HidePlayField();

    const double end = FrameClock() + kCountDownSeconds;
    while (FrameClock() <= end) {
        _burning.ShowCountdown(static_cast<int>(end - FrameClock()) + 1);
        co_await engine::NextFrame{};
    }
    _burning.Run(FrameClock());
}

bool UIGame::TapBurning(engine::Vec2 point) {
    if (!_burning.Running()) return false;
    if (_burning.IsTapOn(point)) {
        PlayClickSound();
        _burning.SpawnBurningUnit(_expTable);
    }
    return true;
}

void UIGame::UpdateBurning() {
    if (_burning.Update(GetWorld().Time().SmoothDeltaTime(), FrameClock())) StopBurning();
}

void UIGame::StopBurning() {
    _burning.Stop();
    GamePlayEnd();
}

bool UIGame::BurningReady() const {
    return _burning.Ready();
}

bool UIGame::BurningRunning() const {
    return _burning.Running();
}

int UIGame::BurningTapCount() const {
    return _burning.Taps();
}

engine::Image* UIGame::BurningImage() const {
    return _burning.Image();
}

engine::Slider* UIGame::BurningGauge() const {
    return _burning.Gauge();
}

}  // namespace Framework::UI
