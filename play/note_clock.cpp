/*
 * Moves an offset toward a target in small steps, limited by frame length.
 */
#include "play/note_clock.h"

#include <algorithm>

namespace Framework::UI {

void NoteClock::Reset(double offset) {
    _offset = offset;
    _lastStep = 0.0;
}

void NoteClock::Follow(double frameSeconds, std::optional<double> target) {
    _lastStep = 0.0;
    if (!target || frameSeconds <= 0.0) return;
    const double limit = kMaxSlew * frameSeconds;
    // A frame of 0.02 s allows 0.001 s either way.
    _lastStep = std::clamp(*target - _offset, -limit, limit);
    _offset += _lastStep;
}

}  // namespace Framework::UI
