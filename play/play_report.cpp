#include "play/play_report.h"

#include <fstream>
#include <utility>

namespace Framework::UI {

namespace {

std::filesystem::path& ReportFileSetting() {
    static std::filesystem::path file;
    return file;
}

void Field(std::string& json, std::string_view name, long long value) {
    json += json.size() > 1 ? ",\"" : "\"";
    json += name;
    json += "\":";
    json += std::to_string(value);
}

}  // namespace

void SetPlayReportFile(std::filesystem::path file) {
    ReportFileSetting() = std::move(file);
}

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
    json += "}";
    return json;
}

engine::Status AppendPlayReport(const std::filesystem::path& file, const PlayReportLine& line) {
    std::ofstream out(file, std::ios::app | std::ios::binary);
    if (!out) return engine::Error(file.string() + ": cannot open the play report for appending");
    out << PlayReportJson(line) << '\n';
    out.flush();
    if (!out) return engine::Error(file.string() + ": could not write the play report");
    return {};
}

}  // namespace Framework::UI
