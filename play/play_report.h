// One JSON line per finished play, appended to a report file: what was played, how it was judged
// and what it earned. Made for scripted runs (--report FILE) that check scores over many plays.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/error.h"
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
