// The music as it is heard, as a clock the frames can read without visible jumps. Each frame steps
// it on by the frame's seconds; a measured heard position (the mixer's, when there is one) then
// pulls it towards the music, by a share of the difference and never faster than a small fraction
// of the frame, so the device's clock drifting against the system's is followed smoothly. A
// difference too large to be drift (the music started, sought or stalled) is taken at once.
#pragma once

#include <optional>

namespace engine {

class MusicClock {
public:
    static constexpr double kSettleSeconds = 0.5;  // a difference is mostly gone after this long
    static constexpr double kMaxSlew = 0.05;       // at most this share of a frame's seconds per frame
    static constexpr double kJumpSeconds = 0.1;    // a larger difference is no drift

    void Reset(double position) { _position = position; }
    // Steps the clock on by `frameSeconds`, then towards `heard` when given.
    void Advance(double frameSeconds, std::optional<double> heard);
    double Position() const { return _position; }

private:
    double _position = 0.0;
};

}  // namespace engine
