#include "engine/time/frame_time.h"

namespace engine {

void FrameTime::Advance(double realDeltaSeconds) {
    const double real = realDeltaSeconds > 0.0 ? realDeltaSeconds : 0.0;
    _unscaledDeltaTime = static_cast<float>(real);
    _deltaTime = static_cast<float>(real * _timeScale);
    _realTime += real;
    _time += real * _timeScale;
    // The first frame seeds the average so it does not ramp up from zero.
    _smoothDeltaTime =
        _frameCount == 0 ? _deltaTime : _smoothDeltaTime + (_deltaTime - _smoothDeltaTime) * kSmoothing;
    ++_frameCount;
}

}  // namespace engine
