/*
 * Keeps a playback position that steps by frame time, then eases towards a measured one or jumps
 * to it when too far off.
 */
#include "engine/audio/music_clock.h"

#include <algorithm>
#include <cmath>

namespace engine {

void MusicClock::Advance(double frameSeconds, std::optional<double> heard) {
    const double step = frameSeconds > 0.0 ? frameSeconds : 0.0;
    _position += step;
    if (!heard) return;
    const double difference = *heard - _position;
    if (std::fabs(difference) > kJumpSeconds) {
        _position = *heard;
        return;
    }
    // For a 0.02 s step and a 0.05 s difference, the share is 0.002 s but the limit allows 0.001
    // s. As the limit is below the step, easing never turns the clock back.
    const double limit = kMaxSlew * step;
    _position += std::clamp(difference * std::min(1.0, step / kSettleSeconds), -limit, limit);
}

}  // namespace engine
