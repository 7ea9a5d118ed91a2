/*
 * Collects one entry per recorded beat in memory during a play and turns them into text
 * afterwards. Reset belongs before a play, Record appends, and Write formats whatever has been
 * recorded without emptying it.
 */
#include "play/beat_log.h"

#include <charconv>
#include <chrono>
#include <string>
#include <utility>

#include "engine/util/whole_file.h"

namespace Framework::UI {

namespace {

// A static local is built on first use, so the setting is ready whatever the order of static
// initialisation.
std::filesystem::path& BeatLogSetting() {
    static std::filesystem::path file;
    return file;
}

}  // namespace

void SetBeatLogFile(std::filesystem::path file) {
    BeatLogSetting() = std::move(file);
}

const std::filesystem::path& BeatLogFile() {
    return BeatLogSetting();
}

void BeatLog::Reset(std::size_t beats) {
    // Clearing keeps the capacity, so a later play of no more beats reuses the memory.
    _beats.clear();
    _beats.reserve(beats);
}

void BeatLog::Record(double songSeconds, double beatRealSeconds, double frameRealSeconds) {
    const double system =
        std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    _beats.push_back({songSeconds, beatRealSeconds, frameRealSeconds, system});
}

engine::Status BeatLog::Write(const std::filesystem::path& file) const {
    std::string text;
    text.reserve(_beats.size() * 64);
    char number[64];
    for (const Beat& beat : _beats) {
        for (const double value : {beat.song, beat.beat, beat.frame, beat.system}) {
            // Not printf: a locale could write its own decimal point.
            const auto written =
                std::to_chars(number, number + sizeof number, value, std::chars_format::fixed, 6);
            text.append(number, written.ptr);
            text += ' ';
        }
        // Each value was followed by a space; the last one becomes the line end.
        text.back() = '\n';
    }
    if (engine::Status written = engine::WriteFileWhole(file, text); !written)
        return engine::Error("could not write the beat log: " + written.GetError().message, file.string());
    return engine::Status::Success();
}

}  // namespace Framework::UI
