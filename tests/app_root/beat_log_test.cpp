// --beat-log: the moment each hit note's beat was due, for measuring the music heard against the
// notes. A whole play by the bot, headless, writes a line per hit; a log that cannot be written
// fails the run.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/file_text.h"
#include "tests/support/game_process.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

struct Beat {
    double song, beat, frame, system;
};

testing_support::ProcessRun PlaySong(const fs::path& folder, const fs::path& beatLog) {
    return testing_support::RunCommand(
        folder, std::string(NUKLETS_GAME_EXE) + " --headless --fixed-dt 0.0166667 --seconds 400 --assets '" +
                    (fs::path(NUKLETS_SOURCE_DIR) / "assets").string() + "' --data-dir '" +
                    (folder / "data").string() + "' --stage 1 --song 1 --lines 2 --autoplay --report '" +
                    (folder / "plays.jsonl").string() + "' --beat-log '" + beatLog.string() + "'");
}

TEST(BeatLog, HoldsEveryHitNotesBeatOnItsSlotOfTheSongAndOnBothClocks) {
    testing_support::TempFolder folder;
    const fs::path log = folder.Path() / "beats.txt";
    const testing_support::ProcessRun run = PlaySong(folder.Path(), log);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::istringstream lines(testing_support::FileText(log));
    std::vector<Beat> beats;
    for (Beat beat{}; lines >> beat.song >> beat.beat >> beat.frame >> beat.system;) beats.push_back(beat);
    const std::string report = testing_support::FileText(folder.Path() / "plays.jsonl");
    EXPECT_NE(report.find("\"hits\":" + std::to_string(beats.size()) + ","), std::string::npos)
        << beats.size() << " beats for the report " << report;
    ASSERT_GT(beats.size(), 10u);
    for (const Beat& beat : beats) {
        // Every note lies on a slot, a tenth of a second of the song.
        EXPECT_NEAR(beat.song * 10.0, std::round(beat.song * 10.0), 1e-3) << beat.song;
        // The bot presses at the beat, within the frame that reads the press.
        EXPECT_LE(beat.beat, beat.frame + 1e-6);
        EXPECT_GT(beat.beat, beat.frame - 0.034);
        EXPECT_GT(beat.system, beat.frame) << "the system's clock started before the game's";
    }
}

TEST(BeatLog, ThatCannotBeWrittenFailsTheRunNamingTheFile) {
    testing_support::TempFolder folder;
    const fs::path log = folder.Path() / "missing" / "beats.txt";
    const testing_support::ProcessRun run = PlaySong(folder.Path(), log);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("ERROR: " + log.string() + ": could not write the beat log"), std::string::npos)
        << run.output;
}

}  // namespace
