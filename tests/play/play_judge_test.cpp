// The judge on its own: grades count and score by the song's points, misses break the combo but
// not its best, hold ticks score apart, and the end of the chart is seen once.
#include "play/play_judge.h"

#include <gtest/gtest.h>

namespace play_test {
namespace {

using Framework::DEFINE::eColliderState;
using Framework::DEFINE::eComboGrade;
using Framework::UI::PlayJudge;

// The three grades get different points, so a total shows which grades went into it.
PlayJudge Judge() {
    PlayJudge judge;
    judge.SetPoints({.good = 10, .great = 20, .perfect = 30});
    return judge;
}

// Only Good and Great have cells of their own to be told apart by; OUT and EXIT, which are no hit
// grades, fall through to Perfect's 30 instead of giving 0.
TEST(PlayJudge, EachGradeTakesItsCellAndAnyOtherTakesPerfect) {
    const struct {
        eColliderState state;
        int points;
    } cases[] = {{eColliderState::COLLIDER_STATE_GOOD, 10},
                 {eColliderState::COLLIDER_STATE_GREAT, 20},
                 {eColliderState::COLLIDER_STATE_PERFECT, 30},
                 {eColliderState::COLLIDER_STATE_OUT, 30},
                 {eColliderState::COLLIDER_STATE_EXIT, 30}};
    const PlayJudge judge = Judge();
    for (const auto& c : cases) EXPECT_EQ(judge.PointsFor(c.state), c.points) << static_cast<int>(c.state);
}

TEST(PlayJudge, HitsScoreAndCountAMissBreaksTheComboButKeepsItsBest) {
    PlayJudge judge = Judge();
    judge.Hit(eColliderState::COLLIDER_STATE_PERFECT);
    judge.Hit(eColliderState::COLLIDER_STATE_GREAT);
    judge.Hit(eColliderState::COLLIDER_STATE_GOOD);
    EXPECT_EQ(judge.ComboCount(), 3);
    // 30 + 20 + 10 = 60; the miss then leaves this as it is, and the last Perfect brings it to 90.
    EXPECT_EQ(judge.StagePlayScore(), 60);
    judge.Miss();
    judge.Hit(eColliderState::COLLIDER_STATE_PERFECT);
    EXPECT_EQ(judge.ComboCount(), 1);
    EXPECT_EQ(judge.MaxCombo(), 3);
    EXPECT_EQ(judge.StagePlayScore(), 90) << "a miss costs no points";
    // The one Bad comes from Miss(), and the two Perfects are the hits before and after it, so a
    // broken combo does not clear the counts of the grades.
    const int expected[] = {1, 1, 1, 2};  // Bad, Good, Great, Perfect
    for (int grade = 0; grade < 4; ++grade) {
        EXPECT_EQ(judge.HitCount(static_cast<eComboGrade>(grade)), expected[grade]) << grade;
    }
}

TEST(PlayJudge, HoldTicksScoreApartAndLeaveTheCombo) {
    PlayJudge judge = Judge();
    judge.Hit(eColliderState::COLLIDER_STATE_PERFECT);
    judge.HoldTick(eColliderState::COLLIDER_STATE_GREAT);
    judge.HoldTick(eColliderState::COLLIDER_STATE_PERFECT);
    // The hit gives 30 and the ticks 20 + 30, so the stage score is 80, while LongNoteAddPoint
    // holds the 50 of the ticks alone. The combo of 1 is the hit's.
    EXPECT_EQ(judge.StagePlayScore(), 80);
    EXPECT_EQ(judge.LongNoteAddPoint(), 50);
    EXPECT_EQ(judge.ComboCount(), 1);
}

TEST(PlayJudge, TheEndOfTheChartIsSeenOnceAndNeverForAnEmptyChart) {
    PlayJudge judge = Judge();
    // With nothing counted there is also nothing left to resolve, so a bare test for zero
    // remaining would report the end at once; an empty chart must answer false.
    EXPECT_FALSE(judge.TakeAllResolved()) << "a chart without notes waits for the song's end";
    judge.CountNote();
    judge.CountNote();
    // Of two counted notes the first Resolve leaves one open, and the second brings the remainder
    // to 0. The next TakeAllResolved answers true and uses the answer up, so the end of a stage
    // cannot be started twice.
    judge.Resolve();
    EXPECT_FALSE(judge.TakeAllResolved());
    judge.Resolve();
    EXPECT_TRUE(judge.TakeAllResolved());
    EXPECT_FALSE(judge.TakeAllResolved()) << "seen once";
    EXPECT_EQ(judge.RemoveKeyCount(), 0);
}

TEST(PlayJudge, AResetStartsAFreshPlayOverTheSamePoints) {
    // One note, one hit and one hold tick make each value checked below differ from zero first, so
    // the zeros are the work of Reset. The points set beforehand must survive it, which the last
    // check shows.
    PlayJudge judge = Judge();
    judge.CountNote();
    judge.Hit(eColliderState::COLLIDER_STATE_PERFECT);
    judge.HoldTick(eColliderState::COLLIDER_STATE_PERFECT);
    judge.Reset();
    EXPECT_EQ(judge.StagePlayScore(), 0);
    EXPECT_EQ(judge.MaxCombo(), 0);
    EXPECT_EQ(judge.TotalKeyCount(), 0);
    EXPECT_EQ(judge.LongNoteAddPoint(), 0);
    EXPECT_EQ(judge.HitCount(eComboGrade::COMBO_PERFECT), 0);
    EXPECT_EQ(judge.PointsFor(eColliderState::COLLIDER_STATE_GOOD), 10);
}

}  // namespace
}  // namespace play_test
