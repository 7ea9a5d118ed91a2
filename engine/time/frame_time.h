// The frame clock as components see it: scaled game time, delta times, real time, frame count.
#pragma once

#include <cstdint>

namespace engine {

class FrameTime {
public:
    // Scaled seconds since the start; stands still while the time scale is 0.
    double Time() const { return _time; }
    // Scaled seconds of the current frame.
    float DeltaTime() const { return _deltaTime; }
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    // Running average of the scaled frame delta, which damps single-frame hitches.
    float SmoothDeltaTime() const { return _smoothDeltaTime; }
    // Unscaled seconds since the start.
    double RealTime() const { return _realTime; }
    float TimeScale() const { return _timeScale; }
    // Negative scales are taken as 0. Takes effect from the next frame.
    void SetTimeScale(float scale) { _timeScale = scale > 0.0f ? scale : 0.0f; }
    std::uint64_t FrameCount() const { return _frameCount; }

    // Begins the next frame, `realDeltaSeconds` after the previous one.
    void Advance(double realDeltaSeconds);

private:
    static constexpr float kSmoothing = 0.2f;  // weight of the newest frame in the running average

    double _time = 0.0;
    double _realTime = 0.0;
    float _deltaTime = 0.0f;
    float _unscaledDeltaTime = 0.0f;
    float _smoothDeltaTime = 0.0f;
    float _timeScale = 1.0f;
    std::uint64_t _frameCount = 0;
};

}  // namespace engine
