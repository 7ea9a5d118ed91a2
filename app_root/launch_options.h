// How the game was asked to start: normally through the logo, the title and the stage map, or
// straight into play with a stage, song, lane layout and items (for players who know what they
// want, and for scripted runs), optionally played by the bot and reported line by line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "app/define/game_enums.h"
#include "engine/core/error.h"

namespace engine {
class CommandLine;
}

namespace Framework {

struct DirectPlay {
    int stage = 0;  // 0: not given
    int song = 0;
    std::optional<int> lanes;  // 2, 4 or 6; the song's own layout when unset
    std::vector<int> items;    // the stage items in use
    int speed = 0;             // the notes' speed, 1 to 4; 0: the play screen's own
};

struct LaunchOptions {
    std::optional<DirectPlay> directPlay;
    bool autoplay = false;
    std::filesystem::path reportFile;   // empty: no report
    std::filesystem::path beatLogFile;  // empty: no beat log
    std::optional<std::uint32_t> seed;  // the shared generator's seed; the system's entropy when unset
    std::optional<DEFINE::eLanguage> language;  // this run's language; unset: the stored or the device's
};

// --stage, --song, --lines, --items, --speed, --autoplay, --report, --beat-log, --seed, --lang.
void AddLaunchFlags(engine::CommandLine& commandLine, LaunchOptions& options);
// What the flags cannot check one by one: a direct play needs both --stage and --song.
engine::Status CheckLaunchOptions(const LaunchOptions& options);
// Puts the choices of a direct play into the progress store, as the stage start popup would. An
// unknown stage, song or item is an error naming it; nothing is changed then.
engine::Status PrepareDirectPlay(const DirectPlay& play);

}  // namespace Framework
