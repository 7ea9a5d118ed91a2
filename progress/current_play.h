// Framework::Progress::CurrentPlay: the choices of the play being started or played, and the run's
// play counters. Held by the progress store beside the stored progress but never written to it:
// the stage start popup and the launch options fill it, the play screen and the result popup read it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Framework::Progress {

class CurrentPlay {
public:
    int CurrentStage() const { return _currStage; }
    void SetCurrentStage(int stage) { _currStage = stage; }
    // The lane layout: 0, 1 or 2 for two, four or six lanes.
    std::uint32_t CurrentSelectLine() const { return _currSelectLine; }
    void SetCurrentSelectLine(std::uint32_t line) { _currSelectLine = line; }
    int LaneCount() const { return static_cast<int>(_currSelectLine) * 2 + 2; }
    // The notes' speed, 1 to 4, that the play starts with; 0: the play screen's own.
    int NoteSpeed() const { return _noteSpeed; }
    void SetNoteSpeed(int speed) { _noteSpeed = speed; }
    std::uint32_t CurrentUnitIDX() const { return _currUnitIDX; }
    void SetCurrentUnitIDX(std::uint32_t unit) { _currUnitIDX = unit; }
    // Times the play screen was entered since start-up.
    int GamePlayCount() const { return _gamePlayCount; }
    void SetGamePlayCount(int count) { _gamePlayCount = count; }
    // A stage was newly completed: the stage map shows its element card once.
    bool ShowStageInfo() const { return _showStageInfo; }
    void SetShowStageInfo(bool show) { _showStageInfo = show; }
    // The items taken into the play; the stage start popup fills it.
    std::vector<int>& ListItem() { return _listItem; }
    const std::vector<int>& ListItem() const { return _listItem; }
    bool IsUseItem(int id) const {
        return std::find(_listItem.begin(), _listItem.end(), id) != _listItem.end();
    }

    // The run's counters back to their start-up values; the choices stay.
    void ResetRunCounters() {
        _gamePlayCount = 0;
        _showStageInfo = false;
    }

private:
    int _currStage = 1;
    std::uint32_t _currSelectLine = 0;
    std::uint32_t _currUnitIDX = 0;
    int _noteSpeed = 0;
    int _gamePlayCount = 0;
    bool _showStageInfo = false;
    std::vector<int> _listItem;
};

}  // namespace Framework::Progress
