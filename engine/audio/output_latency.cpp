/*
 * Keeps the newest latency readings in a ring and answers with their median, which sorts a copy so
 * that the lock is held only while copying.
 */
#include "engine/audio/output_latency.h"

#include <algorithm>

namespace engine {

void LatencyReadings::Add(double seconds) {
    const std::lock_guard lock(_mutex);
    // The sixteenth reading, at _count 15, lands in slot 0 over the oldest.
    _readings[_count % kKept] = seconds;
    ++_count;
}

std::optional<double> LatencyReadings::Median() const {
    std::array<double, kKept> sorted{};
    std::size_t kept = 0;
    {
        const std::lock_guard lock(_mutex);
        kept = std::min(_count, kKept);
        std::copy_n(_readings.begin(), kept, sorted.begin());
    }
    if (kept == 0) return std::nullopt;
    // Slots not yet filled hold zeros and must stay out of the sort.
    const auto end = sorted.begin() + static_cast<std::ptrdiff_t>(kept);
    std::sort(sorted.begin(), end);
    const std::size_t middle = kept / 2;
    return kept % 2 == 1 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2.0;
}

}  // namespace engine
