// Burning mode: Great and Perfect hits fill the gauge; a full gauge at the end of the song gives a
// three-second count-down and then the song's burning time of tapping the burning image, each tap
// sending a creature of the stage flying. The taps earn the burning bonus.
#include <algorithm>
#include <string>

#include "engine/object/world.h"
#include "play/ui_game.h"
#include "progress/game_mgr.h"
#include "tables/rows/song_table.h"
#include "tables/table_helper.h"

namespace Framework::UI {

void UIGame::CheckBurningGage() {
    if (!_currSongTable) return;
    const int goodHits = _judge.HitCount(DEFINE::eComboGrade::COMBO_GREAT) +
                         _judge.HitCount(DEFINE::eComboGrade::COMBO_PERFECT);
    if (auto value =
            BurningMode::GaugeValue(goodHits, _judge.TotalKeyCount(), _currSongTable->m_dwBurningGage)) {
        _burning.SetBurningGage(*value);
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
    _items.Hide();
    for (engine::Node* hidden : {_objCombo.Get(), _objActiveUnitPool.Get(), _objNuklet.Get()}) {
        if (hidden) hidden->SetActive(false);
    }
    _lanes.HideLines();

    const double end = FrameClock() + kCountDownSeconds;
    while (FrameClock() <= end) {
        _burning.ShowCountdown(static_cast<int>(end - FrameClock()) + 1);
        co_await engine::NextFrame{};
    }
    _burning.Run(FrameClock());
}

void UIGame::UpdateBurning() {
    const std::uint32_t seconds = _currSongTable ? _currSongTable->m_dwBurningTime : 0;
    if (_burning.Update(GetWorld().Time().SmoothDeltaTime(), FrameClock(), seconds) && _currSongTable)
        StopBurning();
}

void UIGame::StopBurning() {
    _burning.Stop();
    GamePlayEnd();
}

}  // namespace Framework::UI
