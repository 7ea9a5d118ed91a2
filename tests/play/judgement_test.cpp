// The rules of judgement through the real main loop, on a small chart whose notes the tests know:
// presses graded by the contacts, misses, holds and their ticks, early releases, the end of the
// stage, the clear-all item, pause during the lead-in, restart and canceled touches.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "engine/audio/audio_system.h"
#include "engine/audio/music_player.h"
#include "engine/ui/text.h"
#include "play/game_unit.h"
#include "progress/game_mgr.h"
#include "tables/rows/song_table.h"
#include "tables/rows/unit_table.h"
#include "tables/table_helper.h"
#include "tests/play/play_session.h"
#include "ui/localization_mgr.h"

namespace play_test {
namespace {

using Framework::DEFINE::ePickState;
using Framework::Unit::GameUnit;

// Lane 0: taps at slots 10 and 14, a one-second hold at 30, a tap at 60; lane 1: a tap at 20 and a
// one-second hold at 40.
class ChartFixture {
public:
    // Each pair is a slot and a hold in tenths of a second: {30, 10} is held for one second, and a
    // 0 makes a tap. That gives six notes, four on lane 0 and two on lane 1.
    ChartFixture() {
        _assets.Write("Table/NoteTable.xml",
                      TwoLaneChart({{10, 0}, {14, 0}, {30, 10}, {60, 0}}, {{20, 0}, {40, 10}}));
    }
    // Hands out a path into the fixture's own folder, so the tests declare the chart before the
    // session and the session is destroyed first.
    PlaySetup Setup() const {
        PlaySetup setup;
        setup.assets = _assets.Path();
        setup.lanes = 2;
        return setup;
    }

private:
    ui_test::AssetsCopy _assets;
};

// Points of one Perfect in song 1, the song the small chart is played as. The table is read at
// each call, and the tests call it only once a session exists.
int Perfect() {
    return static_cast<int>(Framework::Table::TableHelper::GetSongTable(1)->m_dwPerfect);
}

// Runs until the note of (lane, slot) is graded Perfect by its contacts.
void RunToPerfect(PlaySession& play, int lane, int slot) {
    // An ASSERT returns from this helper only, so the calling test still runs on after a timeout,
    // with the failure recorded.
    ASSERT_TRUE(play.RunUntil(
        [&] {
            const stGameUnit* note = play.Note(lane, slot);
            return note && note->_gameUnit.Get()->ColliderState() == eColliderState::COLLIDER_STATE_PERFECT;
        },
        2000));
}

// Puts finger `finger` on the lane's key when that note stands at Perfect, and runs the frame that
// reads the press.
void PressAtPerfect(PlaySession& play, int lane, int slot, int finger) {
    // The run stops in the frame that gives the grade, so the finger goes down before another
    // frame can move the note on.
    RunToPerfect(play, lane, slot);
    play.FingerDown(finger, lane);
    play.Frames(1);
}

TEST(Grading, DistanceToTheZoneCentreGivesTheGrade) {
    // Both limits belong to the better grade: 8 is still Perfect and 20 still Great, and half a
    // unit more drops one grade.
    const std::pair<float, eColliderState> cases[] = {{0.0f, eColliderState::COLLIDER_STATE_PERFECT},
                                                      {8.0f, eColliderState::COLLIDER_STATE_PERFECT},
                                                      {8.5f, eColliderState::COLLIDER_STATE_GREAT},
                                                      {20.0f, eColliderState::COLLIDER_STATE_GREAT},
                                                      {20.5f, eColliderState::COLLIDER_STATE_GOOD}};
    for (const auto& [distance, grade] : cases)
        EXPECT_EQ(GameUnit::GradeByDistance(distance), grade) << distance;
}

TEST(Presses, APressAtPerfectHitsAndAPressWithNothingInTheZoneIsAMiss) {
    ChartFixture chart;
    PlaySession play(chart.Setup());
    play.StartPlay();
    UIGame& screen = *play.Screen();
    ASSERT_EQ(screen.TotalKeyCount(), 6);
    EXPECT_EQ(screen.ActiveKeys(), (std::vector<int>{0, 1}));

    // Too early: the first note of lane 0 is on its way but short of the zone.
    play.RunToElapsed(1.5);
    play.FingerDown(1, 0);
    play.Frames(1);
    // A press with nothing in the zone is judged at once as a Bad but takes no note with it: slot
    // 10 can still be hit below.
    EXPECT_EQ(screen.HitCount(eComboGrade::COMBO_BAD), 1);
    EXPECT_TRUE(play.Note(0, 10)->_activate) << "the note is still to be played";
    play.FingerUp(1, 0);
    play.Frames(1);

    PressAtPerfect(play, 0, 10, 1);
    const stGameUnit* hit = play.Note(0, 10);
    EXPECT_EQ(hit->_pickState, ePickState::PICK_CLICK);
    EXPECT_FALSE(hit->_activate);
    EXPECT_FALSE(hit->_unitObject.Get()->ActiveSelf()) << "a hit note disappears";
    EXPECT_EQ(screen.HitCount(eComboGrade::COMBO_PERFECT), 1);
    EXPECT_EQ(screen.ComboCount(), 1);
    // The earlier miss took no points away: the score is exactly one Perfect.
    EXPECT_EQ(screen.Judge().StagePlayScore(), Perfect());
    play.FingerUp(1, 0);
    play.Frames(1);

    // Lane 1 has nothing near its zone yet: a miss that breaks the combo.
    play.FingerDown(2, 1);
    play.Frames(1);
    EXPECT_EQ(screen.HitCount(eComboGrade::COMBO_BAD), 2);
    EXPECT_EQ(screen.ComboCount(), 0);
}

TEST(Keyboard, TheLaneKeysPlayLikeTheirTouchKeysAndOneUsesTheClearAllItem) {
    ChartFixture chart;
    PlaySetup setup = chart.Setup();
    // Puts one clear-all item, number 2, into the progress for the key press at the end.
    setup.progress = [](Framework::GameMgr& game) { game.AddItem(2, 1); };
    PlaySession play(setup);
    play.StartPlay();
    UIGame& screen = *play.Screen();
    engine::Input& input = *engine::Input::Active();

    RunToPerfect(play, 0, 10);
    input.InjectKeyDown(engine::Key::Q);  // the left hand's top line: lane 0
    play.Frames(1);
    input.InjectKeyUp(engine::Key::Q);
    play.Frames(1);
    EXPECT_EQ(play.Note(0, 10)->_pickState, ePickState::PICK_CLICK);
    EXPECT_EQ(screen.HitCount(eComboGrade::COMBO_PERFECT), 1);

    input.InjectKeyDown(engine::Key::Z);  // lane 4 has no key in two lanes: nothing happens
    play.Frames(1);
    input.InjectKeyUp(engine::Key::Z);
    // A press on a played lane with an empty zone would have added a Bad, so zero shows that the
    // key was ignored.
    EXPECT_EQ(screen.HitCount(eComboGrade::COMBO_BAD), 0);

    RunToPerfect(play, 0, 30);
    input.InjectKeyDown(engine::Key::Q);  // a long note, held by the key ...
    play.Frames(10);
    EXPECT_EQ(play.Note(0, 30)->_pickState, ePickState::PICK_STAY);
    input.InjectKeyUp(engine::Key::Q);  // ... and let go early
    play.Frames(1);
    EXPECT_EQ(play.Note(0, 30)->_pickState, ePickState::PICK_UP);

    play.RunToElapsed(4.1);
    // Something must be in motion on lane 1, or the empty list after the key press would prove
    // nothing.
    ASSERT_FALSE(screen.ActiveNotes(0, 1).empty());
    input.InjectKeyDown(engine::Key::Num1);
    play.Frames(1);
    EXPECT_TRUE(screen.ActiveNotes(0, 1).empty()) << "the clear-all item caught what was in motion";
    EXPECT_EQ(Framework::GameMgr::Instance().GetItemCount(2), 0);
}

TEST(Keyboard, EachPlayedLaneShowsItsKeyWhileAKeyWasPressedSinceTheLastTouch) {
    ChartFixture chart;
    PlaySession play(chart.Setup());
    play.StartPlay();
    UIGame& screen = *play.Screen();
    engine::Input& input = *engine::Input::Active();
    // Lane 2 is asked too, although this play has two lanes, to show that its hint stays hidden.
    auto shown = [&] {
        return std::array<bool, 3>{screen.KeyHintShown(0), screen.KeyHintShown(1), screen.KeyHintShown(2)};
    };
    EXPECT_EQ(shown(), (std::array<bool, 3>{false, false, false})) << "no keyboard yet";
    // One key is enough to bring up the hints of both lanes, and they stay after the key is let
    // go.
    input.InjectKeyDown(engine::Key::O);
    play.Frames(1);
    input.InjectKeyUp(engine::Key::O);
    play.Frames(1);
    EXPECT_EQ(shown(), (std::array<bool, 3>{true, true, false}))
        << "both lanes of the two-lane play, no more";
    play.FingerDown(1, 0);
    play.Frames(1);
    play.FingerUp(1, 0);
    play.Frames(1);
    EXPECT_EQ(shown(), (std::array<bool, 3>{false, false, false})) << "a touch hides them";
}

TEST(Misses, ANoteThatLeavesItsZoneUnplayedCostsTheComboAndCountsOneBad) {
    ChartFixture chart;
    PlaySession play(chart.Setup());
    play.StartPlay();
    UIGame& screen = *play.Screen();
    // Half a second past the slot's due time the note has left its zone, while the next ones, at
    // slots 14 and 20, are not yet missed, so the count is exactly one.
    play.RunToElapsed(PlaySession::DueAtZone(10) + 0.5);
    const stGameUnit* missed = play.Note(0, 10);
    EXPECT_FALSE(missed->_activate);
    EXPECT_EQ(missed->_gameUnit.Get()->ColliderState(), eColliderState::COLLIDER_STATE_EXIT);
    EXPECT_EQ(screen.HitCount(eComboGrade::COMBO_BAD), 1);
    EXPECT_EQ(screen.RemoveKeyCount(), 1);
}

TEST(Holds, AHeldLongNoteTicksUntilItsHoldIsCompleteAndAnEarlyReleaseCostsNothing) {
    ChartFixture chart;
    PlaySession play(chart.Setup());
    play.StartPlay();
    UIGame& screen = *play.Screen();

    PressAtPerfect(play, 0, 30, 1);
    const stGameUnit* held = play.Note(0, 30);
    ASSERT_EQ(held->_pickState, ePickState::PICK_STAY);
    ASSERT_TRUE(play.RunUntil([&] { return !held->_activate; }, 200)) << "the hold completes on its own";
    // One tick per 0.1 s of the one-second hold, counted on play time from the head's entry.
    EXPECT_EQ(screen.LongNoteAddPoint(), 10 * Perfect());
    EXPECT_EQ(screen.HitCount(eComboGrade::COMBO_BAD), 3)
        << "only the two taps before it and the one on lane 1 were missed";
    // Lifting the finger after the hold is complete must not count as a miss; the count of 3
    // checked further down covers this too.
    play.FingerUp(1, 0);
    play.Frames(1);

    PressAtPerfect(play, 1, 40, 2);
    const stGameUnit* released = play.Note(1, 40);
    ASSERT_EQ(released->_pickState, ePickState::PICK_STAY);
    play.Frames(12);
    // Taken before the finger lifts, so the frame of the release may not add a tick either.
    const int before = screen.LongNoteAddPoint();
    play.FingerUp(2, 1);
    play.Frames(1);
    EXPECT_EQ(released->_pickState, ePickState::PICK_UP);
    EXPECT_FALSE(released->_activate);
    EXPECT_EQ(screen.HitCount(eComboGrade::COMBO_BAD), 3) << "letting go early is no miss";
    play.Frames(30);
    EXPECT_EQ(screen.LongNoteAddPoint(), before) << "no more ticks after the release";
}

TEST(Tip, TheFirstPlaysTipGoesOnceTheFirstNoteIsJudged) {
    ChartFixture chart;
    PlaySession play(chart.Setup());
    play.StartPlay();
    UIGame& screen = *play.Screen();
    EXPECT_TRUE(screen.TipShown()) << "a first play shows the tip";
    const engine::Text* tip = screen.FindControl<engine::Text>("txt_tutorial");
    ASSERT_NE(tip, nullptr);
    // Each hand's keys must stand in the tip as one run, in this order and with the spaces.
    for (const char* keys : {"Q A Z", "O K M"})
        EXPECT_NE(tip->GetText().find(keys), std::string::npos) << keys;
    PressAtPerfect(play, 0, 10, 1);
    EXPECT_FALSE(screen.TipShown()) << "gone with the first note";
    play.FingerUp(1, 0);
    play.RunToEnd(2000);
    EXPECT_FALSE(screen.TipShown()) << "and not back for the result";
}

TEST(Touches, ACanceledTouchLetsGoOfItsLaneLikeAnEndedOne) {
    ChartFixture chart;
    PlaySession play(chart.Setup());
    play.StartPlay();
    PressAtPerfect(play, 0, 30, 1);
    ASSERT_EQ(play.Note(0, 30)->_pickState, ePickState::PICK_STAY);
    // Cancels the same finger number that PressAtPerfect put down; another number would not be the
    // touch that holds the note.
    engine::Input::Active()->InjectTouchCancel(1);
    play.Frames(1);
    EXPECT_EQ(play.Note(0, 30)->_pickState, ePickState::PICK_UP) << "the hold ends with the touch";
}

TEST(EndOfStage, ThreeSecondsAfterTheLastNoteIsResolvedTheStageEnds) {
    ChartFixture chart;
    PlaySession play(chart.Setup());
    play.StartPlay();
    UIGame& screen = *play.Screen();
    // Waits until the last note has left its zone unplayed, nothing waits to be removed and the
    // stage's end time stands below 100 s. The clock is read straight after, so it gives the
    // moment of that resolution to within a frame.
    ASSERT_TRUE(play.RunUntil(
        [&] {
            return screen.RemoveKeyCount() == 0 && screen.GameTotalTime() < 100.0f &&
                   !play.Note(0, 60)->_activate &&
                   play.Note(0, 60)->_gameUnit.Get()->ColliderState() == eColliderState::COLLIDER_STATE_EXIT;
        },
        20000));
    const double resolvedAt = play.Now() - screen.StartTime();
    EXPECT_NEAR(screen.GameTotalTime(), resolvedAt + 3.0, 0.02);
    play.RunToEnd();
    // The end is noticed only when a frame runs, so it may come up to one step late.
    EXPECT_NEAR(play.Now() - screen.StartTime(), resolvedAt + 3.0, play.Step() + 1e-6);
    EXPECT_EQ(screen.HitCount(eComboGrade::COMBO_BAD), 6);
}

TEST(EndOfStage, AChartWithoutNotesEndsAtTheSongsEndTime) {
    ui_test::AssetsCopy assets;
    // With no last note to count three seconds from, the end has to come from the song's row.
    assets.Write("Table/NoteTable.xml", TwoLaneChart({}, {}));
    PlaySetup setup;
    setup.assets = assets.Path();
    setup.lanes = 2;
    PlaySession play(setup);
    play.StartPlay();
    play.RunToEnd();
    const float endTime = static_cast<float>(Framework::Table::TableHelper::GetSongTable(1)->m_dwEndtime);
    EXPECT_NEAR(play.Now() - play.Screen()->StartTime(), endTime, play.Step() + 1e-6);
}

TEST(LongFrames, FramesLongerThanASlotSetEveryNoteInMotion) {
    ChartFixture chart;
    PlaySetup setup = chart.Setup();
    setup.fps = 4.0;  // 0.25 s a frame: two or three slots pass in each
    PlaySession play(setup);
    play.StartPlay();
    play.RunToEnd(2000);
    // If a frame started one slot at most, the notes in the slots it passed over would never reach
    // the zone, and the count would fall short of 6.
    EXPECT_EQ(play.Screen()->HitCount(eComboGrade::COMBO_BAD), 6)
        << "every note came, passed its zone and was missed";
}

// Frames long enough to carry a note across its zone between two physics steps.
class FramesLongerThanAZone : public ::testing::TestWithParam<double> {};

TEST_P(FramesLongerThanAZone, JudgeEveryNoteExactlyOnce) {
    ChartFixture chart;
    PlaySetup setup = chart.Setup();
    // The parameter is the frame's length in seconds, so 0.8 means 1.25 frames a second.
    setup.fps = 1.0 / GetParam();
    PlaySession play(setup);
    play.StartPlay();
    play.RunToEnd(2000);
    const UIGame& screen = *play.Screen();
    int judged = 0;
    // Adds up the grades from 0 to COMBO_PERFECT, so COMBO_PERFECT has to stay the highest value
    // of the enum.
    for (int grade = 0; grade <= static_cast<int>(eComboGrade::COMBO_PERFECT); ++grade)
        judged += screen.HitCount(static_cast<eComboGrade>(grade));
    // A note judged twice would push the sum above 6, and one passed over would leave it below.
    EXPECT_EQ(judged, screen.TotalKeyCount());
    EXPECT_EQ(screen.HitCount(eComboGrade::COMBO_BAD), 6) << "nothing was pressed: every note is a miss";
    for (int lane = 0; lane < 2; ++lane) {
        for (int slot = 0; slot < UIGame::kSlotsPerLane; ++slot) {
            // A note still active here would be waiting for its judgement although the stage has
            // ended.
            if (const stGameUnit* note = play.Note(lane, slot)) {
                EXPECT_FALSE(note->_activate) << "lane " << lane << " slot " << slot << " was judged";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seconds, FramesLongerThanAZone, ::testing::Values(0.8, 1.5));

TEST(ClearAllItem, ClearsEveryNoteInMotionAsPerfectAndUsesOneItem) {
    ChartFixture chart;
    PlaySetup setup = chart.Setup();
    setup.progress = [](Framework::GameMgr& game) { game.AddItem(2, 1); };
    PlaySession play(setup);
    play.StartPlay();
    UIGame& screen = *play.Screen();
    PressAtPerfect(play, 0, 30, 1);  // the long note is held
    play.RunToElapsed(4.1);          // lane 1's hold and lane 0's last tap are on their way
    // Both lanes are counted together, since one click of the item clears them both.
    const int inMotion = static_cast<int>(screen.ActiveNotes(0, 0).size() + screen.ActiveNotes(0, 1).size());
    ASSERT_GE(inMotion, 2);
    const int perfectBefore = screen.HitCount(eComboGrade::COMBO_PERFECT);
    // No frame runs between this line and the checks after the click, so no tick of the held note
    // can slip into the difference.
    const int scoreBefore = screen.Judge().StagePlayScore();
    screen.OnInGameItemClick(0, true);
    EXPECT_EQ(screen.HitCount(eComboGrade::COMBO_PERFECT), perfectBefore + inMotion);
    // Each cleared note is worth one Perfect whatever its type, so a hold gives nothing extra for
    // the time left on it.
    EXPECT_EQ(screen.Judge().StagePlayScore(), scoreBefore + inMotion * Perfect());
    EXPECT_TRUE(screen.ActiveNotes(0, 0).empty());
    EXPECT_EQ(Framework::GameMgr::Instance().GetItemCount(2), 0);
    EXPECT_FALSE(play.Screen()->FindControl("IngameItem")->ActiveSelf()) << "no item left: the buttons go";

    const int perfectAfter = screen.HitCount(eComboGrade::COMBO_PERFECT);
    screen.OnInGameItemClick(0, true);
    EXPECT_EQ(screen.HitCount(eComboGrade::COMBO_PERFECT), perfectAfter)
        << "nothing in motion, nothing cleared";
}

TEST(Pause, APauseDuringTheLeadInDelaysTheMusicAsMuchAsTheNotes) {
    ChartFixture chart;
    PlaySession play(chart.Setup());
    play.StartPlay();
    UIGame& screen = *play.Screen();
    play.RunToElapsed(1.0);
    screen.GamePause();
    // The session's clock runs on through these frames, so music timed by that clock instead of
    // the play's could start within them.
    play.Frames(120);
    EXPECT_EQ(screen.MusicID(), -1) << "no music while paused in the lead-in";
    screen.GameResume();
    ASSERT_TRUE(play.RunUntil([&] { return screen.MusicID() >= 0; }, 600));
    // Now kept running during the pause, so this holds only if StartTime was moved on by the
    // pause's length.
    EXPECT_NEAR(play.Now() - screen.StartTime(), screen.StartBGMTime(), play.Step() + 1e-6)
        << "the music starts when the play clock reaches the lead-in, however long the pause";
}

TEST(Pause, APauseStopsTheNotesAndTheMusicTogether) {
    ChartFixture chart;
    PlaySession play(chart.Setup());
    play.StartPlay();
    UIGame& screen = *play.Screen();
    play.RunToElapsed(3.0);
    engine::MusicPlayer& music = engine::AudioSystem::Of(play.World())->Music();
    ASSERT_GE(screen.MusicID(), 0);
    ASSERT_TRUE(music.IsPlaying(screen.MusicID()));
    const stGameUnit* moving = play.Note(0, 10);
    ASSERT_TRUE(moving->_activate);

    screen.OnBtnClickPause();
    // Lets the pause take effect before the positions are sampled; from then on they are compared
    // exactly, without a tolerance.
    play.Frames(1);
    const float x = moving->_unitObject.Get()->LocalPosition().x;
    const double position = music.Position(screen.MusicID());
    play.Frames(60);
    EXPECT_TRUE(music.IsPaused(screen.MusicID()));
    EXPECT_EQ(moving->_unitObject.Get()->LocalPosition().x, x) << "the notes stand still";
    EXPECT_EQ(music.Position(screen.MusicID()), position) << "and so does the music";

    screen.OnBtnClickResume();
    play.Frames(5);
    EXPECT_TRUE(music.IsPlaying(screen.MusicID()));
    EXPECT_NE(moving->_unitObject.Get()->LocalPosition().x, x);
}

TEST(Restart, ARestartGivesAFreshPlayAndReleasesTheMusic) {
    ChartFixture chart;
    PlaySession play(chart.Setup());
    play.StartPlay();
    UIGame& screen = *play.Screen();
    // Gives the play a hit and a combo, so that the zeros after the restart are a real reset.
    PressAtPerfect(play, 0, 10, 1);
    play.FingerUp(1, 0);
    // By this time the music has started, so the restart has a track to release.
    play.RunToElapsed(3.5);
    ASSERT_GE(screen.MusicID(), 0);
    engine::MusicPlayer& music = engine::AudioSystem::Of(play.World())->Music();
    ASSERT_EQ(music.TrackCount(), 1u);

    screen.GameRestart();
    play.Frames(1);
    EXPECT_EQ(music.TrackCount(), 0u) << "the track of the left play is released";
    EXPECT_FALSE(screen.GameStarted());
    EXPECT_EQ(screen.ComboCount(), 0);
    EXPECT_EQ(screen.HitCount(eComboGrade::COMBO_PERFECT), 0);
    // Still six, not twelve: the new chart takes the place of the old one and is not added to it.
    EXPECT_EQ(screen.TotalKeyCount(), 6);
    EXPECT_TRUE(play.Note(0, 10)->_unitObject.Get()->ActiveSelf()) << "the chart is built anew";
    EXPECT_TRUE(screen.ActiveUnitPool()->ActiveSelf());
    EXPECT_EQ(screen.BurningGauge()->Value(), 0.0f);
    play.StartPlay();
    // Uses a finger number that the first play did not.
    PressAtPerfect(play, 0, 10, 3);
    EXPECT_EQ(screen.HitCount(eComboGrade::COMBO_PERFECT), 1) << "the restarted play plays";
}

TEST(LastStage, TheLastStageShowsItsOwnElementByItsName) {
    PlaySetup setup;
    setup.stage = 118;
    setup.song = 6;
    PlaySession play(setup);
    play.StartPlay();
    UIGame& screen = *play.Screen();
    // With no notes the loop below would check nothing and still pass.
    ASSERT_GT(screen.TotalKeyCount(), 0);
    // The name's index comes from unit row 118, the same number as the stage, and is looked up in
    // the string table.
    const std::string name = Framework::Localization::LocalizationMgr::Instance().GetStringByStringTable(
        Framework::Table::TableHelper::GetUnitTable(118)->m_dwNameIDX);
    // An empty name would also match notes that were given no name at all.
    ASSERT_FALSE(name.empty()) << "the string table names the element";
    for (int lane = 0; lane < UIGame::kLanes; ++lane) {
        for (int slot = 0; slot < UIGame::kSlotsPerLane; ++slot) {
            // Slots without a note give null and are skipped.
            if (const stGameUnit* note = play.Note(lane, slot)) {
                ASSERT_EQ(note->_unitTableIndex, 118);
                ASSERT_EQ(note->_name, name);
            }
        }
    }
}

}  // namespace
}  // namespace play_test
