// Whole plays by the bot through the real main loop: every note Perfect at any frame rate, the
// final score as the score rules compute it from the tables, and the progress saved.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <string>

#include "engine/prefs/preference_store.h"
#include "play/score_rules.h"
#include "progress/game_mgr.h"
#include "tables/rows/clearpoint_table.h"
#include "tables/rows/song_table.h"
#include "tables/rows/stage_table.h"
#include "tables/table_helper.h"
#include "tests/play/play_session.h"

namespace play_test {
namespace {

using Framework::GameMgr;
using Framework::Table::TableHelper;

// One case of the frame-rate test. Both values go to the play session as they are, and a jitter
// above zero also marks the case's name.
struct FrameRate {
    double fps;
    double jitter;
};

class AutoplayAtFrameRate : public ::testing::TestWithParam<FrameRate> {};

// Song 7 is the longest of the catalogue: its notes reach past slot 1000 of their lanes.
TEST_P(AutoplayAtFrameRate, EveryNoteIsPerfectAndTheScoreFollowsTheRules) {
    PlaySetup setup;
    setup.stage = 3;
    setup.song = 7;
    setup.autoplay = true;
    setup.fps = GetParam().fps;
    setup.jitter = GetParam().jitter;
    PlaySession play(setup);
    play.RunToEnd();
    UIGame& screen = *play.Screen();

    const int notes = screen.TotalKeyCount();
    // Guards the equalities below: with an empty chart, zero Perfects would equal zero notes and
    // prove nothing.
    ASSERT_GT(notes, 50);
    EXPECT_EQ(screen.HitCount(eComboGrade::COMBO_PERFECT), notes);
    EXPECT_EQ(screen.HitCount(eComboGrade::COMBO_BAD), 0);
    // A single break anywhere in the play would leave the longest combo short of the note count,
    // and hold ticks must not add to it.
    EXPECT_EQ(screen.MaxCombo(), notes);
    int holds = 0;
    int holdTenths = 0;  // every hold held to its end ticks once per tenth of a second of it
    for (int lane = 0; lane < UIGame::kLanes; ++lane) {
        for (int slot = 0; slot < UIGame::kSlotsPerLane; ++slot) {
            const stGameUnit* note = play.Note(lane, slot);
            if (!note || note->_nukletType != Framework::DEFINE::eNukletType::NUKLET_TAIL) continue;
            ++holds;
            // The hold time is a float and ten times it can land just below the whole number, so
            // it is rounded, not cut: a 1.0 s hold gives 10 ticks and a 0.7 s hold gives 7.
            holdTenths += static_cast<int>(std::lround(note->_longNoteTime * 10.0f));
            EXPECT_EQ(note->_pickState, Framework::DEFINE::ePickState::PICK_STAY)
                << "the hold at lane " << lane << " slot " << slot << " was held to its end";
        }
    }
    EXPECT_GT(holds, 0);

    // The rules by hand: a tap or a press is one Perfect, and so is every hold tick.
    const Framework::Table::SongTable& song = *TableHelper::GetSongTable(7);
    EXPECT_EQ(screen.LongNoteAddPoint(), holdTenths * static_cast<int>(song.m_dwPerfect))
        << "hold ticks follow the chart's hold times, not the frames";
    // The ticks come in as points, already multiplied by the Perfect value: 100 notes and 30 ticks
    // make 130 Perfects.
    const int keyScore = notes * static_cast<int>(song.m_dwPerfect) + screen.LongNoteAddPoint();
    const auto& clear = *TableHelper::GetClearpointTable(1);
    const std::uint32_t max = song.m_dwLine == 0   ? song.m_dwMaxScore2Line
                              : song.m_dwLine == 1 ? song.m_dwMaxScore4Line
                                                   : song.m_dwMaxScore6Line;
    // The cast cuts the fraction, so 89.9 percent counts as 89 and stops the test below. The
    // bonuses are taken from clear row 1, which is right only for a score that high.
    const int percent = static_cast<int>(static_cast<float>(keyScore) / static_cast<float>(max) * 100.0f);
    ASSERT_GE(percent, 90) << "a perfect play reaches the top clear row";
    // A percentage of the key score with its fraction cut: 1234 points at 15 percent are 185.1, so
    // 185.
    const int clearBonus =
        static_cast<int>(static_cast<float>(keyScore) * static_cast<float>(clear.m_dwStageClear) / 100.0f);
    // Taken from the key score again, not from the key score plus the clear bonus, so the two
    // bonuses do not compound.
    const int comboBonus =
        static_cast<int>(static_cast<float>(keyScore) * static_cast<float>(clear.m_dwPercentage[0]) / 100.0f);
    int total = keyScore + clearBonus + comboBonus;
    if (screen.BurningTapCount() > 0) {
        // The total on the right lacks this bonus but already holds the other two. With 50 taps, a
        // total of 10000 and a burning value of 1000 it is 0.5 * (10 * 8) = 40 points.
        total +=
            static_cast<int>(static_cast<float>(screen.BurningTapCount()) / 100.0f *
                             (static_cast<float>(total) / static_cast<float>(song.m_dwBurningValue) * 8.0f));
    }
    ASSERT_TRUE(screen.LastScore());
    EXPECT_EQ(screen.LastScore()->total, total);

    // Saved: the store holds the stage's experience share and the play count.
    GameMgr& game = GameMgr::Instance();
    // The share is 40 percent of the total, cut to a whole number: 10001 points give 4000, unless
    // the stage table's total score is lower and caps it.
    EXPECT_EQ(game.GetStageExp(3), std::min(static_cast<int>(static_cast<float>(total) * 0.4f),
                                            static_cast<int>(TableHelper::GetStageTable(3)->m_dwTotalscore)));
    EXPECT_EQ(game.LastPlayStage(), 3);
    // Overwrites the value in memory first, so that the 3 checked after LoadData can only have
    // come from the store.
    game.SetLastPlayStage(0);
    game.LoadData();
    EXPECT_EQ(game.LastPlayStage(), 3) << "the progress was saved, not only kept in memory";
    EXPECT_EQ(game.TotalProgressNumber(), 1);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, AutoplayAtFrameRate,
                         ::testing::Values(FrameRate{60.0, 0.0}, FrameRate{30.0, 0.0}, FrameRate{144.0, 0.0},
                                           FrameRate{60.0, 0.3}, FrameRate{1.0 / 0.0166667, 0.0}),
                         [](const ::testing::TestParamInfo<FrameRate>& rate) {
                             // 1.0 / 0.0166667 lies just below 60, so the cast names that case
                             // 59fps. This keeps it apart from 60fps, as names within a suite must
                             // be unique.
                             return std::to_string(static_cast<int>(rate.param.fps)) + "fps" +
                                    (rate.param.jitter > 0.0 ? "Jittered" : "");
                         });

TEST(AutoplayReport, EachFinishedPlayAppendsOneJsonLine) {
    testing_support::TempFolder folder;
    PlaySetup setup;
    setup.stage = 3;
    setup.song = 6;
    setup.autoplay = true;
    setup.report = folder.Path() / "plays.jsonl";
    PlaySession play(setup);
    play.RunToEnd();
    // The session is still alive here, so the line must have reached the file by the end of the
    // play, not at the session's teardown.
    std::ifstream in(setup.report);
    std::string line, extra;
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_FALSE(std::getline(in, extra)) << "one play, one line";
    const UIGame& screen = *play.Screen();
    // The comma at the end of each field closes the number, so song 6 is not found in a song 60.
    for (const std::string& field :
         {std::string("\"stage\":3,"), std::string("\"song\":6,"),
          "\"notes\":" + std::to_string(screen.TotalKeyCount()) + ",",
          "\"perfect\":" + std::to_string(screen.TotalKeyCount()) + ",", std::string("\"bad\":0,"),
          "\"total\":" + std::to_string(screen.LastScore()->total) + ","}) {
        EXPECT_NE(line.find(field), std::string::npos) << field << " in " << line;
    }
    EXPECT_EQ(line.front(), '{');
    EXPECT_EQ(line.back(), '}');
}

TEST(AutoplayTotals, PlayTimeAndPlayCountStopAtTheirLimit) {
    PlaySetup setup;
    setup.stage = 3;
    setup.song = 6;
    setup.autoplay = true;
    // Both counters start at the largest int, where any addition would overflow; the play must
    // leave them there.
    setup.progress = [](Framework::GameMgr& game) {
        game.SetTotalGameTime(std::numeric_limits<int>::max());
        game.SetTotalProgressNumber(std::numeric_limits<int>::max());
    };
    PlaySession play(setup);
    play.RunToEnd();
    const Framework::GameMgr& game = Framework::GameMgr::Instance();
    EXPECT_EQ(game.TotalGameTime(), std::numeric_limits<int>::max());
    EXPECT_EQ(game.TotalProgressNumber(), std::numeric_limits<int>::max());
}

TEST(AutoplayBurning, ARestartInBurningModeGivesBackTheWholePlayField) {
    PlaySetup setup;
    setup.stage = 3;
    setup.song = 6;
    setup.autoplay = true;
    PlaySession play(setup);
    play.StartPlay();
    UIGame& screen = *play.Screen();
    // Waiting for three taps makes the zero count after the restart a real reset.
    ASSERT_TRUE(
        play.RunUntil([&] { return screen.BurningRunning() && screen.BurningTapCount() >= 3; }, 20000))
        << "a perfect play fills the gauge and the bot taps";
    EXPECT_FALSE(screen.ActiveUnitPool()->ActiveSelf()) << "burning mode hides the notes";

    screen.GameRestart();
    play.Frames(1);
    EXPECT_FALSE(screen.BurningRunning());
    EXPECT_EQ(screen.BurningTapCount(), 0);
    EXPECT_TRUE(screen.ActiveUnitPool()->ActiveSelf());
    EXPECT_TRUE(screen.BurningGauge()->GetNode().ActiveSelf());
    EXPECT_EQ(screen.BurningGauge()->Value(), 0.0f);
    for (int lane : screen.ActiveKeys()) {
        EXPECT_TRUE(screen.KeyNode(lane)->Parent()->ActiveSelf())
            << "the line of lane " << lane << " is back";
    }
    EXPECT_FALSE(screen.FindControl("burning_center")->ActiveSelf());
    // The restart leaves the play unstarted, so it has to be started again before notes can be
    // hit.
    play.StartPlay();
    ASSERT_TRUE(play.RunUntil([&] { return screen.HitCount(eComboGrade::COMBO_PERFECT) >= 3; }, 2000))
        << "and it plays again";
}

}  // namespace
}  // namespace play_test
