// Framework::UI::NoteClock: the clock the notes run on, the frame clock moved by an offset that
// keeps them on the music as it is heard. Where a device plays the music, the sound reaches the
// speakers the device's output latency after the frame that started it, and the device's clock
// drifts against the system's; so a play starts with the offset at minus that latency, and each
// frame then moves it to where the music heard says it should be (a clock already smooth, see
// engine/audio/music_clock.h), but never by more than a small part of the frame, so that no note
// ever visibly jumps, not even when the music's clock does.
// Where nothing is heard on a device clock (a silent run, a fixed frame clock) no target is given,
// the offset stays exactly 0 and the notes' clock is the frame clock.
#pragma once

#include <optional>

namespace Framework::UI {

class NoteClock {
public:
    static constexpr double kMaxSlew = 0.05;  // at most this share of a frame's seconds per frame

    void Reset(double offset = 0.0);
    // One frame of `frameSeconds` on the frame clock; `target` is the offset at which the notes'
    // clock would stand on the music heard now, when that is known.
    void Follow(double frameSeconds, std::optional<double> target);
    double Offset() const { return _offset; }
    // How far this frame's Follow moved the offset.
    double LastStep() const { return _lastStep; }

private:
    double _offset = 0.0;
    double _lastStep = 0.0;
};

}  // namespace Framework::UI
