// The click delay of a popup's buttons: an accepted press shuts them for 0.2 s, counted down by
// the smoothed frame delta on each frame tick, so a double tap acts once.
#pragma once

namespace Framework::Stage {

class ClickDelay {
public:
    static constexpr float kSeconds = 0.2f;

    // True, and the delay starts, when no delay is running.
    bool Accept() {
        if (_remaining > 0.0f) return false;
        _remaining = kSeconds;
        return true;
    }
    void Tick(float smoothDeltaTime) {
        if (_remaining > 0.0f) _remaining -= smoothDeltaTime;
    }
    float Remaining() const { return _remaining; }

private:
    float _remaining = 0.0f;
};

}  // namespace Framework::Stage
