#include "play/hit_timing.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Framework::UI {

void HitTiming::Reset(std::size_t presses) {
    _errors.clear();
    _errors.reserve(presses);
}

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

}  // namespace Framework::UI
