// Framework::UI::PlayJudge: what the judgement of one play adds up to — the count of each grade,
// the combo and its best, the key score (StagePlayScore), the points of hold ticks and how many
// notes are still to be resolved. Pure rules; the play screen shows what it says.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "app/define/game_enums.h"

namespace Framework::UI {

// The song's points per grade.
struct GradePoints {
    std::uint32_t good = 0;
    std::uint32_t great = 0;
    std::uint32_t perfect = 0;
};

class PlayJudge {
public:
    // A fresh play; the points stay.
    void Reset();
    void SetPoints(const GradePoints& points) { _points = points; }

    // Good and Great take their own cell; any other grade takes Perfect.
    int PointsFor(DEFINE::eColliderState state) const;

    void CountNote() { ++_totalKeyCount; }
    // A press on a note in its zone: one more of the grade and in the combo, the grade's points.
    void Hit(DEFINE::eColliderState grade);
    // A press on nothing, or a note that left its zone unplayed: the combo breaks, one more Bad.
    void Miss();
    // A held long note's tick: its points, kept apart too; the combo stays.
    void HoldTick(DEFINE::eColliderState state);
    // A note leaves play, hit or missed.
    void Resolve() { ++_removeKeyCount; }
    // Whether the chart has notes and every one is resolved; true once, the count starts over.
    bool TakeAllResolved();

    int StagePlayScore() const { return _stagePlayScore; }
    int ComboCount() const { return _scoreComboCount; }
    int MaxCombo() const { return _maxCombo; }
    int HitCount(DEFINE::eComboGrade grade) const { return _hitCount[static_cast<std::size_t>(grade)]; }
    const std::array<int, 4>& HitCounts() const { return _hitCount; }
    int TotalKeyCount() const { return _totalKeyCount; }
    int RemoveKeyCount() const { return _removeKeyCount; }
    int LongNoteAddPoint() const { return _longNoteAddPoint; }

    PlayJudge() = default;

private:
    explicit PlayJudge(const GradePoints& points) : _points(points) {}

    GradePoints _points;
    int _stagePlayScore = 0;
    int _scoreComboCount = 0;
    int _maxCombo = 0;
    std::array<int, 4> _hitCount{};  // by eComboGrade
    int _totalKeyCount = 0;
    int _removeKeyCount = 0;
    int _longNoteAddPoint = 0;
};

}  // namespace Framework::UI
