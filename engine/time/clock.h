// Sources of frame durations: the real clock for play, a fixed step for tests and measurement.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <random>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the previous call (the first call: since construction).
    virtual double NextFrameDelta() = 0;
    // Seconds from now until the next frame is due, for a loop that paces itself; 0 means at once.
    virtual double TimeUntilNextFrame() const { return 0.0; }
};

// Wall-clock frame durations, paced to a target frame rate when one is given.
class RealClock final : public Clock {
public:
    explicit RealClock(std::optional<double> targetFrameSeconds = std::nullopt);
    double NextFrameDelta() override;
    double TimeUntilNextFrame() const override;

private:
    using SteadyClock = std::chrono::steady_clock;
    SteadyClock::time_point _last;
    std::optional<double> _targetFrameSeconds;
};

// Every frame lasts `stepSeconds`, optionally varied at random by up to `jitterFraction` of it
// (a seeded generator, so a jittered run repeats exactly).
class FixedStepClock final : public Clock {
public:
    explicit FixedStepClock(double stepSeconds, double jitterFraction = 0.0, std::uint32_t seed = 1);
    double NextFrameDelta() override;
    double StepSeconds() const { return _stepSeconds; }

private:
    double _stepSeconds;
    double _jitterFraction;
    std::mt19937 _random;
};

}  // namespace engine
