/*
 * Measures real frames on a steady clock, or makes up fixed ones with optional jitter.
 */
#include "engine/time/clock.h"

namespace engine {

RealClock::RealClock(std::optional<double> targetFrameSeconds)
    : _last(SteadyClock::now()), _targetFrameSeconds(targetFrameSeconds) {}

double RealClock::NextFrameDelta() {
    const auto now = SteadyClock::now();
    const double delta = std::chrono::duration<double>(now - _last).count();
    _last = now;
    return delta;
}

double RealClock::TimeUntilNextFrame() const {
    if (!_targetFrameSeconds) return 0.0;
    const double elapsed = std::chrono::duration<double>(SteadyClock::now() - _last).count();
    // With a target of 0.016 and 0.010 elapsed, 0.006 remains; a late frame gives 0. The frame
    // start is not moved, so asking again is harmless.
    return elapsed < *_targetFrameSeconds ? *_targetFrameSeconds - elapsed : 0.0;
}

FixedStepClock::FixedStepClock(double stepSeconds, double jitterFraction, std::uint32_t seed)
    : _stepSeconds(stepSeconds), _jitterFraction(jitterFraction), _random(seed) {}

double FixedStepClock::NextFrameDelta() {
    if (_jitterFraction <= 0.0) return _stepSeconds;
    std::uniform_real_distribution<double> variation(-_jitterFraction, _jitterFraction);
    // A step of 0.02 with a jitter of 0.1 gives about 0.018 to 0.022.
    return _stepSeconds * (1.0 + variation(_random));
}

}  // namespace engine
