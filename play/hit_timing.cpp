/*
 * Collects signed press errors and sums them up for display. Summary works on a sorted copy, so
 * the recorded errors keep their press order, and TimingLine puts three of its figures into a
 * text.
 */
#include "play/hit_timing.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Framework::UI {

void HitTiming::Reset(std::size_t presses) {
    _errors.clear();
    _errors.reserve(presses);
}

// For errors of -5, 1, 3 and 5 ms: one early, two late (exactly 1 is on the beat), median 2, mean
// 1, and spread the root of 56 / 4, about 3.74. The spread divides by the count itself, so a
// single press gives 0.
std::optional<HitTimingSummary> HitTiming::Summary() const {
    if (_errors.empty()) return std::nullopt;
    HitTimingSummary summary;
    summary.count = static_cast<int>(_errors.size());
    summary.early = static_cast<int>(
        std::count_if(_errors.begin(), _errors.end(), [](double e) { return e < -kOnBeatMs; }));
    summary.late = static_cast<int>(
        std::count_if(_errors.begin(), _errors.end(), [](double e) { return e > kOnBeatMs; }));
    std::vector<double> sorted = _errors;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t middle = sorted.size() / 2;
    summary.medianMs = sorted.size() % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2.0;
    summary.meanMs = std::accumulate(sorted.begin(), sorted.end(), 0.0) / static_cast<double>(sorted.size());
    double squares = 0.0;
    for (double error : sorted) squares += (error - summary.meanMs) * (error - summary.meanMs);
    summary.spreadMs = std::sqrt(squares / static_cast<double>(sorted.size()));
    return summary;
}

std::string TimingLine(std::string_view format, const HitTimingSummary& summary) {
    // Rounded before the sign is chosen, so 0.4 shows as "0" and not "+0".
    const long long median = std::llround(summary.medianMs);
    const std::string values[] = {std::to_string(summary.early), std::to_string(summary.late),
                                  (median > 0 ? "+" : "") + std::to_string(median)};
    std::string line;
    for (std::size_t at = 0; at < format.size(); ++at) {
        // Other braces, such as "{3}", are copied as they stand.
        const bool placeholder = format[at] == '{' && at + 2 < format.size() && format[at + 2] == '}' &&
                                 format[at + 1] >= '0' && format[at + 1] <= '2';
        if (!placeholder) {
            line += format[at];
            continue;
        }
        line += values[format[at + 1] - '0'];
        at += 2;
    }
    return line;
}

}  // namespace Framework::UI
