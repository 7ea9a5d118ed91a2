/*
 * Moves a note back to where it was at the press, then reads a timing error and a contact from
 * that signed offset.
 */
#include "play/press_timing.h"

#include <cmath>

#include "play/game_unit.h"

namespace Framework::UI {

float NoteAtPress::Distance() const {
    return std::fabs(offset);
}

double NoteAtPress::ErrorMs() const {
    return unitsPerSecond > 0.0f ? 1000.0 * static_cast<double>(offset) / static_cast<double>(unitsPerSecond)
                                 : 0.0;
}

// With a note at 110, the zone at 100, direction 1, 256 units per second and 0.05 seconds, the
// offset is 10 - 12.8 = -2.8: past the centre at the frame, but pressed early.
NoteAtPress LocateAtPress(float noteX, float zoneX, float direction, float unitsPerSecond,
                          double secondsBeforeFrame) {
    const double atFrame = static_cast<double>((noteX - zoneX) * direction);
    const double back = static_cast<double>(unitsPerSecond) * secondsBeforeFrame;
    return {static_cast<float>(atFrame - back), unitsPerSecond};
}

DEFINE::eColliderState ContactAtPress(const NoteAtPress& note, float reach) {
    // An offset of exactly the reach, on either side, is still graded.
    if (note.offset < -reach) return DEFINE::eColliderState::COLLIDER_STATE_OUT;
    if (note.offset > reach) return DEFINE::eColliderState::COLLIDER_STATE_EXIT;
    return Unit::GameUnit::GradeByDistance(note.Distance());
}

}  // namespace Framework::UI
