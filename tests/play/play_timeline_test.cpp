// The play's timeline on its own: the music's lead-in by speed and note sync, the speed choices,
// the end at the song's time or a little after the last note, handled once, and the pause.
#include "play/play_timeline.h"

#include <gtest/gtest.h>

namespace play_test {
namespace {

using Framework::UI::PlayTimeline;

TEST(PlayTimeline, TheLeadInIsTheNotesTravelAtTheSpeedMovedByTheNoteSync) {
    const struct {
        float speed;
        int syncSteps;
        float leadIn;
    } cases[] = {{1.0f, 0, 5.3515625f},
                 {2.0f, 0, 2.67578125f},
                 {4.0f, 0, 1.337890625f},
                 {2.0f, 50, 2.67578125f + 0.5f},
                 {2.0f, -250, 2.67578125f - 2.5f}};
    for (const auto& c : cases) {
        PlayTimeline timeline;
        timeline.Reset(c.speed);
        timeline.Prepare(c.syncSteps);
        EXPECT_FLOAT_EQ(timeline.LeadIn(), c.leadIn) << c.speed << " " << c.syncSteps;
        EXPECT_FLOAT_EQ(timeline.UnitsPerSecond(), PlayTimeline::kMoveSpeed * c.speed);
    }
}

// The starting speed of 3 differs from the speed each accepted row expects, so a choice that was
// taken but changed nothing would fail. The refused 4 and -1 must leave that 3 in place.
TEST(PlayTimeline, EachSpeedChoiceSetsItsSpeedAndAnyOtherKeepsTheSpeed) {
    const struct {
        int choice;
        bool taken;
        float speed;
    } cases[] = {{0, true, 1.0f}, {1, true, 2.0f}, {3, true, 4.0f}, {4, false, 3.0f}, {-1, false, 3.0f}};
    for (const auto& c : cases) {
        PlayTimeline timeline;
        timeline.Reset(3.0f);
        EXPECT_EQ(timeline.ChooseSpeed(c.choice), c.taken) << c.choice;
        EXPECT_FLOAT_EQ(timeline.Speed(), c.speed) << c.choice;
    }
}

TEST(PlayTimeline, ThePlayEndsAtTheSongsTimeOrALittleAfterItsLastNoteAndOnce) {
    PlayTimeline timeline;
    timeline.Reset(2.0f);
    timeline.Prepare(0);
    timeline.SetEnd(100.0f);
    EXPECT_FALSE(timeline.EndDue(99.9));
    EXPECT_TRUE(timeline.EndDue(100.0));
    // Replaces the end set at 100 s. The end is due at exactly its time, not only past it.
    timeline.EndAfterLastNote(10.0);
    EXPECT_FALSE(timeline.EndDue(12.9));
    EXPECT_TRUE(timeline.EndDue(10.0 + PlayTimeline::kEndDelayAfterLastNote));
    // From here the flag alone holds the end back, since 200 s is far past it. Prepare clears the
    // flag for the next play.
    timeline.MarkEndHandled();
    EXPECT_TRUE(timeline.EndHandled());
    EXPECT_FALSE(timeline.EndDue(200.0)) << "an end is handled once";
    timeline.Prepare(0);
    EXPECT_FALSE(timeline.EndHandled()) << "a fresh play has its own end";
}

TEST(PlayTimeline, ItRunsFromItsStartUntilPausedAndAResetStopsIt) {
    PlayTimeline timeline;
    timeline.Reset(2.0f);
    EXPECT_FALSE(timeline.Running());
    timeline.Start(7.5);
    EXPECT_TRUE(timeline.Running());
    EXPECT_DOUBLE_EQ(timeline.Elapsed(10.0), 2.5);
    // A pause stops Running but leaves Started set, so the two must not be used for each other.
    timeline.SetPaused(true);
    EXPECT_TRUE(timeline.Started());
    EXPECT_FALSE(timeline.Running());
    timeline.SetPaused(false);
    EXPECT_TRUE(timeline.Running());
    // A nonzero end is set first, so that the zero read after Reset proves it was cleared.
    timeline.SetEnd(50.0f);
    timeline.Reset(1.0f);
    EXPECT_FALSE(timeline.Started());
    EXPECT_FALSE(timeline.Paused());
    EXPECT_DOUBLE_EQ(timeline.StartTime(), 0.0);
    EXPECT_FLOAT_EQ(timeline.End(), 0.0f);
}

}  // namespace
}  // namespace play_test
