// Framework::UI::HitTiming: the player's own timing over one play, the signed error of every
// judged press in milliseconds (early negative), and what they add up to: how many were early
// and late, their median, mean and spread. The result popup and the play report show it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Framework::UI {

struct HitTimingSummary {
    int count = 0;
    int early = 0;  // more than kOnBeatMs before the beat
    int late = 0;   // more than kOnBeatMs after it
    double medianMs = 0.0;
    double meanMs = 0.0;
    double spreadMs = 0.0;  // the standard deviation
};

class HitTiming {
public:
    // Closer to the beat than this is on it, neither early nor late.
    static constexpr double kOnBeatMs = 1.0;

    // A fresh play with room for `presses`, so that recording allocates nothing.
    void Reset(std::size_t presses);
    void Record(double errorMs) { _errors.push_back(errorMs); }
    std::size_t Count() const { return _errors.size(); }
    // Nothing when no press was judged.
    std::optional<HitTimingSummary> Summary() const;

private:
    std::vector<double> _errors;
};

// The string table's timing line with its placeholders filled: {0} the early hits, {1} the late
// ones, {2} the median in whole milliseconds with its sign ("+4", "-12", "0").
std::string TimingLine(std::string_view format, const HitTimingSummary& summary);

}  // namespace Framework::UI
