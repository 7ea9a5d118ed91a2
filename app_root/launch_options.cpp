/*
 * Turns the game's command-line flags into LaunchOptions, and a direct play into progress state.
 * The steps run in order: flag handlers fill the options while the command line is parsed, a check
 * across flags follows once all are in, and the choices are looked up in the tables last, so those
 * must be loaded by then. Each step hands a bad value back as an error Status and leaves stopping
 * to the caller.
 */
#include "app_root/launch_options.h"

#include <string>
#include <string_view>

#include "engine/runtime/command_line.h"
#include "progress/device_language.h"
#include "progress/game_mgr.h"
#include "tables/rows/item_table.h"
#include "tables/rows/song_table.h"
#include "tables/rows/stage_table.h"
#include "tables/table_helper.h"

namespace Framework {

namespace {

using Table::TableHelper;

// The limit is tested on the 64-bit value before the cast, so narrowing to int cannot overflow:
// 1000000 passes, 1000001 is refused. On failure `out` keeps what it held.
engine::Status ParseNumber(std::string_view flag, std::string_view value, int& out) {
    std::uint64_t parsed = 0;
    if (engine::Status status = engine::CommandLine::ParseCount(flag, value, parsed); !status) return status;
    if (parsed > 1000000)
        return engine::Error("flag " + std::string(flag) + " is out of range: " + std::string(value));
    out = static_cast<int>(parsed);
    return engine::Status::Success();
}

// Creates the direct play on first use, so its flags fill the same object in whatever order they
// come. --speed alone therefore leaves a direct play with stage and song 0, which
// CheckLaunchOptions turns down.
DirectPlay& Play(LaunchOptions& options) {
    if (!options.directPlay) options.directPlay.emplace();
    return *options.directPlay;
}

}  // namespace

// The handlers hold a reference to `options`, so it must stay alive and in place until parsing is
// over.
void AddLaunchFlags(engine::CommandLine& commandLine, LaunchOptions& options) {
    commandLine.AddFlag(
        "--stage", "N", "start straight in play on stage N (1-118), skipping logo, title and map",
        [&options](std::string_view value) { return ParseNumber("--stage", value, Play(options).stage); });
    commandLine.AddFlag(
        "--song", "M", "with --stage: the song to play (its id)",
        [&options](std::string_view value) { return ParseNumber("--song", value, Play(options).song); });
    commandLine.AddFlag("--lines", "L", "with --stage: 2, 4 or 6 lanes (default: the song's own layout)",
                        [&options](std::string_view value) {
                            int lanes = 0;
                            if (engine::Status status = ParseNumber("--lines", value, lanes); !status)
                                return status;
                            if (lanes != 2 && lanes != 4 && lanes != 6) {
                                return engine::Status(engine::Error("flag --lines takes 2, 4 or 6, not '" +
                                                                    std::string(value) + "'"));
                            }
                            Play(options).lanes = lanes;
                            return engine::Status::Success();
                        });
    commandLine.AddFlag(
        "--items", "a,b", "with --stage: the stage items in use, by item id",
        [&options](std::string_view value) {
            std::vector<int>& items = Play(options).items;
            // A repeated --items replaces the earlier list instead of adding to it.
            items.clear();
            while (!value.empty()) {
                // One id per turn: from "3,7" it reads 3 and keeps "7"; then no comma is found,
                // substr takes all the rest and the emptied view ends the loop. A trailing comma
                // adds nothing, and a repeated id stays in the list twice.
                const std::size_t comma = value.find(',');
                int item = 0;
                if (engine::Status status = ParseNumber("--items", value.substr(0, comma), item); !status)
                    return status;
                items.push_back(item);
                value = comma == std::string_view::npos ? std::string_view{} : value.substr(comma + 1);
            }
            return engine::Status::Success();
        });
    commandLine.AddFlag("--speed", "V", "with --stage: the notes' speed, 1 to 4 (default: 2)",
                        [&options](std::string_view value) {
                            int speed = 0;
                            if (engine::Status status = ParseNumber("--speed", value, speed); !status)
                                return status;
                            // Zero is refused because DirectPlay uses it for a speed that was not
                            // given.
                            if (speed < 1 || speed > 4) {
                                return engine::Status(engine::Error("flag --speed takes 1 to 4, not '" +
                                                                    std::string(value) + "'"));
                            }
                            Play(options).speed = speed;
                            return engine::Status::Success();
                        });
    commandLine.AddFlag("--autoplay", "",
                        "a bot plays: every note at Perfect, holds held, burning taps tapped",
                        [&options](std::string_view) {
                            options.autoplay = true;
                            return engine::Status::Success();
                        });
    commandLine.AddFlag(
        "--lang", "CODE", "play in this language (en ko ja zh_hans zh_hant es ru pt th vi), not stored",
        [&options](std::string_view value) {
            const DEFINE::eLanguage language = Progress::LanguageFromCode(value);
            // English is accepted only when the text itself begins with "en". Another text that
            // the lookup maps to English is reported as an error, so a mistyped code does not
            // quietly start the game in English.
            if (language == DEFINE::eLanguage::LANG_ENG && !value.starts_with("en")) {
                return engine::Status(
                    engine::Error("flag --lang takes a language code such as en, ko or zh_hant, not '" +
                                  std::string(value) + "'"));
            }
            options.language = language;
            return engine::Status::Success();
        });
    commandLine.AddFlag("--report", "FILE", "append one JSON line per finished play to FILE",
                        [&options](std::string_view value) {
                            options.reportFile = std::filesystem::path(value);
                            return engine::Status::Success();
                        });
    commandLine.AddFlag("--beat-log", "FILE",
                        "write the moment each hit note's beat was due to FILE, to measure the music heard",
                        [&options](std::string_view value) {
                            options.beatLogFile = std::filesystem::path(value);
                            return engine::Status::Success();
                        });
    commandLine.AddFlag("--seed", "N", "seed the game's draws (quiz questions, answers...) so a run repeats",
                        [&options](std::string_view value) {
                            int seed = 0;
                            if (engine::Status status = ParseNumber("--seed", value, seed); !status)
                                return status;
                            // ParseNumber has kept the seed within 0 to 1000000, so the cast loses
                            // nothing. Seed 0 counts as given, since the field is an optional.
                            options.seed = static_cast<std::uint32_t>(seed);
                            return engine::Status::Success();
                        });
}

engine::Status CheckLaunchOptions(const LaunchOptions& options) {
    const std::optional<DirectPlay>& play = options.directPlay;
    // Zero stands for not given, so a typed --stage 0 fails here too. Without a direct play the
    // check passes.
    if (play && (play->stage == 0 || play->song == 0)) {
        return engine::Error(
            "--stage N and --song M go together (--lines, --items and --speed need them too)");
    }
    return engine::Status::Success();
}

engine::Status PrepareDirectPlay(const DirectPlay& play) {
    // The lookups all come before the first write to the store, so an error return leaves the
    // earlier choices untouched.
    const Table::StageTable* stage = TableHelper::GetStageTable(play.stage);
    if (!stage)
        return engine::Error("--stage " + std::to_string(play.stage) + ": no such stage in StageTable");
    const Table::SongTable* song = TableHelper::GetSongTable(play.song);
    if (!song) return engine::Error("--song " + std::to_string(play.song) + ": no such song in SongTable");
    for (int item : play.items) {
        if (!TableHelper::GetItemTable(item))
            return engine::Error("--items " + std::to_string(item) + ": no such item in ItemTable");
    }
    GameMgr& game = GameMgr::Instance();
    game.Play().SetCurrentStage(play.stage);
    game.SetCurrentSongIDX(song->m_dwID);
    // The store takes a layout index, not a lane count: 2, 4 and 6 lanes become 0, 1 and 2. The
    // song's own m_dwLine goes in unconverted.
    game.Play().SetCurrentSelectLine(play.lanes ? static_cast<std::uint32_t>(*play.lanes / 2 - 1)
                                                : song->m_dwLine);
    game.Play().SetCurrentUnitIDX(stage->m_dwStartUnitIDX);
    game.Play().ListItem() = play.items;
    game.Play().SetNoteSpeed(play.speed);
    return engine::Status::Success();
}

}  // namespace Framework
