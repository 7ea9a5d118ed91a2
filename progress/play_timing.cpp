/*
 * Turns a play's timing into a note sync and into its stored text and back.
 */
#include "progress/play_timing.h"

#include <algorithm>
#include <cstdlib>

#include "progress/progress_codec.h"

namespace Framework::Progress {
namespace {

constexpr char kSeparator = '/';

}  // namespace

int CalibratedNoteSync(const PlayTiming& timing) {
    // Rounds the absolute value, as integer division cuts toward zero: 23 gives (23 + 5) / 10 = 2
    // steps and moves a sync of 250 to 248, while -25 gives 3 steps and 253.
    const int steps = (std::abs(timing.medianMs) + kNoteSyncStepMs / 2) / kNoteSyncStepMs;
    const int moved = timing.noteSync - (timing.medianMs < 0 ? -steps : steps);
    return std::clamp(moved, kNoteSyncMin, kNoteSyncMax);
}

std::string EncodePlayTiming(const PlayTiming& timing) {
    return std::to_string(timing.medianMs) + kSeparator + std::to_string(timing.noteSync);
}

std::optional<PlayTiming> DecodePlayTiming(std::string_view text) {
    const std::size_t at = text.find(kSeparator);
    if (at == std::string_view::npos) return std::nullopt;
    // ParseInt must use up its whole text, so "23/250/1" fails on "250/1".
    const std::optional<int> median = ParseInt(text.substr(0, at));
    const std::optional<int> sync = ParseInt(text.substr(at + 1));
    if (!median || !sync || std::abs(*median) > kTimingMedianLimitMs || *sync < kNoteSyncMin ||
        *sync > kNoteSyncMax)
        return std::nullopt;
    return PlayTiming{*median, *sync};
}

}  // namespace Framework::Progress
