/*
 * Counts the running timers down once a frame, after Initialize has attached the manager and reset
 * them.
 */
#include "app/time_mgr.h"

namespace Framework::Timer {

bool TimeMgr::Initialize(engine::Node* refParent) {
    if (!ValidateComponent(refParent)) return false;
    SetHideFlags(engine::HideFlags::None);
    _time.fill(0.0f);
    // Setting a time is not enough to start a timer: TimePause(type, false) has to clear its flag
    // too.
    _pauseTimes.fill(true);
    _initialized = true;
    return true;
}

void TimeMgr::TimePauseAll() {
    _pauseTimes.fill(true);
}

void TimeMgr::Tick() {
    if (!_initialized || _timePauseAll) return;
    const float delta = GetWorld().Time().DeltaTime();
    for (std::size_t i = 0; i < kCount; ++i) {
        if (_pauseTimes[i] || _time[i] <= 0.0f) continue;
        // Clamped at zero: 0.25 left and a delta of 0.5 gives 0, not -0.25.
        _time[i] = _time[i] - delta < 0.0f ? 0.0f : _time[i] - delta;
    }
}

}  // namespace Framework::Timer
