/*
 * Turns a finished play into one flat JSON object and adds it to a report by reading the old text,
 * appending the line and writing the whole back. The path setting is one static shared by its
 * setter and getter; AppendPlayReport works on the path it is given and does not consult the
 * setting.
 */
#include "play/play_report.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>
#include <utility>

#include "engine/core/file_text.h"
#include "engine/util/whole_file.h"

namespace Framework::UI {

namespace {

std::filesystem::path& ReportFileSetting() {
    static std::filesystem::path file;
    return file;
}

// A size above 1 means a field already follows the opening brace, so a comma is due. The name goes
// in unescaped and must hold no quotes or backslashes.
void Field(std::string& json, std::string_view name, long long value) {
    json += json.size() > 1 ? ",\"" : "\"";
    json += name;
    json += "\":";
    json += std::to_string(value);
}

// Milliseconds to a hundredth, written in place of a locale-bound printf.
void MillisecondsField(std::string& json, std::string_view name, double value) {
    // Rounding comes first, then sign, whole part and two digits are written apart: -3.456 becomes
    // -346, then "-", "3", ".46". The sign needs its own step because -5 hundredths has a whole
    // part of 0, which would lose it; the added "0" makes that -0.05 and not -0.5.
    const long long hundredths = std::llround(value * 100.0);
    const long long whole = std::llabs(hundredths);
    json += json.size() > 1 ? ",\"" : "\"";
    json += name;
    json += "\":";
    if (hundredths < 0) json += '-';
    json += std::to_string(whole / 100) + "." + (whole % 100 < 10 ? "0" : "") + std::to_string(whole % 100);
}

}  // namespace

void SetPlayReportFile(std::filesystem::path file) {
    ReportFileSetting() = std::move(file);
}

// The reference is to the setting itself, so a later SetPlayReportFile changes what a holder of it
// reads.
const std::filesystem::path& PlayReportFile() {
    return ReportFileSetting();
}

std::string PlayReportJson(const PlayReportLine& line) {
    const PlayTally& tally = line.tally;
    const PlayScore& score = line.score;
    std::string json = "{";
    Field(json, "stage", line.stage);
    Field(json, "song", line.song);
    Field(json, "lines", line.lines);
    Field(json, "notes", tally.totalKeyCount);
    // hitCount is indexed by eComboGrade with Bad first, hence the indexes running down from 3.
    Field(json, "perfect", tally.hitCount[3]);
    Field(json, "great", tally.hitCount[2]);
    Field(json, "good", tally.hitCount[1]);
    Field(json, "bad", tally.hitCount[0]);
    Field(json, "max_combo", line.maxCombo);
    Field(json, "key_score", tally.keyScore);
    Field(json, "long_note_points", tally.longNoteAddPoint);
    Field(json, "clear_bonus", score.clearBonus);
    Field(json, "combo_bonus", score.comboBonus);
    Field(json, "burning_taps", tally.burningTaps);
    Field(json, "burning_bonus", score.burningBonus);
    Field(json, "total", score.total);
    Field(json, "stage_exp", score.stageExp);
    Field(json, "user_exp_gain", score.userExpGain);
    Field(json, "user_level", line.userLevel);
    Field(json, "complete_stage", line.completeStage);
    const HitTimingSummary timing = line.timing.value_or(HitTimingSummary{});
    Field(json, "hits", timing.count);
    Field(json, "early", timing.early);
    Field(json, "late", timing.late);
    MillisecondsField(json, "error_median_ms", timing.medianMs);
    MillisecondsField(json, "error_mean_ms", timing.meanMs);
    MillisecondsField(json, "error_spread_ms", timing.spreadMs);
    json += "}";
    return json;
}

engine::Status AppendPlayReport(const std::filesystem::path& file, const PlayReportLine& line) {
    // The file is written anew with the line appended, so a failed write leaves the lines before.
    std::string report;
    // With an error_code, exists() reports trouble by its result and does not throw.
    std::error_code error;
    if (std::filesystem::exists(file, error)) {
        engine::Result<std::string> before = engine::ReadFileText(file);
        // Stopping here matters: going on with an empty text would replace the earlier lines with
        // just the new one.
        if (!before) return engine::Error("cannot read the play report to append to it", file.string());
        report = std::move(before).Value();
    }
    report += PlayReportJson(line) + '\n';
    if (engine::Status written = engine::WriteFileWhole(file, report); !written) {
        return engine::Error("could not write the play report: " + written.GetError().message, file.string());
    }
    return {};
}

}  // namespace Framework::UI
