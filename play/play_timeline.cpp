/*
 * Holds the start, speed, lead-in and end of a play as plain values. Reset must come before
 * Prepare, which divides by the speed and so needs it non-zero.
 */
#include "play/play_timeline.h"

namespace Framework::UI {

void PlayTimeline::Reset(float speed) {
    _started = _paused = false;
    _startTime = 0.0;
    _speed = speed;
    _end = 0.0f;
}

void PlayTimeline::Prepare(int noteSyncSteps) {
    _endHandled = false;
    // At speed 2 with 10 steps: 5.3515625 / 2 + 0.10, about 2.776 seconds. Enough negative steps
    // make it negative.
    _leadIn = kLeadInAtSpeed1 / _speed + static_cast<float>(noteSyncSteps) / 100.0f;
}

void PlayTimeline::Start(double now) {
    _started = true;
    _startTime = now;
}

bool PlayTimeline::ChooseSpeed(int choice) {
    if (choice < 0 || choice >= static_cast<int>(kSpeedChoices.size())) return false;
    _speed = static_cast<float>(kSpeedChoices[static_cast<std::size_t>(choice)]);
    return true;
}

void PlayTimeline::EndAfterLastNote(double elapsed) {
    _end = static_cast<float>(elapsed) + kEndDelayAfterLastNote;
}

// Stays true on each call from the end on, until MarkEndHandled.
bool PlayTimeline::EndDue(double elapsed) const {
    return elapsed >= static_cast<double>(_end) && !_endHandled;
}

}  // namespace Framework::UI
