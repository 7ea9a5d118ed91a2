/*
 * Adds up one play as its events come in: Hit, Miss and HoldTick move the score, the combo and the
 * grade counts, while CountNote and Resolve move a separate pair of counters that TakeAllResolved
 * compares.
 */
#include "play/play_judge.h"

namespace Framework::UI {

using DEFINE::eColliderState;

// Each member but the points returns to its initializer, so a field added later is reset too.
void PlayJudge::Reset() {
    *this = PlayJudge{_points};
}

int PlayJudge::PointsFor(eColliderState state) const {
    switch (state) {
        case eColliderState::COLLIDER_STATE_GOOD:
            return static_cast<int>(_points.good);
        case eColliderState::COLLIDER_STATE_GREAT:
            return static_cast<int>(_points.great);
        default:
            return static_cast<int>(_points.perfect);
    }
}

void PlayJudge::Hit(eColliderState grade) {
    // The grade's number is the index, so it must match its eComboGrade and stay below 4;
    // operator[] checks no bounds.
    ++_hitCount[static_cast<std::size_t>(grade)];
    ++_scoreComboCount;
    _maxCombo = std::max(_maxCombo, _scoreComboCount);
    _stagePlayScore += PointsFor(grade);
}

void PlayJudge::Miss() {
    _scoreComboCount = 0;
    ++_hitCount[static_cast<std::size_t>(DEFINE::eComboGrade::COMBO_BAD)];
}

void PlayJudge::HoldTick(eColliderState state) {
    const int points = PointsFor(state);
    _stagePlayScore += points;
    _longNoteAddPoint += points;
}

bool PlayJudge::TakeAllResolved() {
    if (_totalKeyCount <= 0 || _removeKeyCount < _totalKeyCount) return false;
    _removeKeyCount = 0;
    return true;
}

}  // namespace Framework::UI
