// One JSON line per finished play, appended to a report file: what was played, how it was judged
// and what it earned, and the player's timing ("hits" judged presses, "early" and "late" among
// them, "error_median_ms", "error_mean_ms", "error_spread_ms": signed, early negative). Made for
// scripted runs (--report FILE) that check scores and timing over many plays.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/error.h"
#include "play/hit_timing.h"
#include "play/score_rules.h"

namespace Framework::UI {

struct PlayReportLine {
    int stage = 0;
    int song = 0;
    int lines = 0;  // lanes: 2, 4 or 6
    PlayTally tally;
    PlayScore score;
    int maxCombo = 0;
    int userLevel = 0;
    int completeStage = 0;
    // The judged presses' errors; "hits" 0 and the rest 0 when none was judged.
    std::optional<HitTimingSummary> timing;
};

std::string PlayReportJson(const PlayReportLine& line);
// Where finished plays are reported; empty (the default) reports none. The application root sets
// it from its launch options when it starts.
void SetPlayReportFile(std::filesystem::path file);
const std::filesystem::path& PlayReportFile();
// Appends the line and a line break; the file is made when missing. The file is replaced whole, so
// a failed write (a missing folder, a full disk) leaves it as it was.
engine::Status AppendPlayReport(const std::filesystem::path& file, const PlayReportLine& line);

}  // namespace Framework::UI
