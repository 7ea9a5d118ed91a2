// Presses and releases graded at the moments they were made, through the real main loop: each is
// made between two frames and read by the later one, at 30 and at 144 frames a second alike.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "tests/play/play_session.h"

namespace play_test {
namespace {

using Framework::DEFINE::eComboGrade;

struct Rate {
    double fps;
};

class PressMoment : public ::testing::TestWithParam<Rate> {
protected:
    PlaySetup PlaySetupFor(const std::vector<ChartNote>& lane0) {
        _assets.Write("Table/NoteTable.xml", TwoLaneChart(lane0, {}));
        PlaySetup setup;
        setup.assets = _assets.Path();
        setup.lanes = 2;
        setup.fps = GetParam().fps;
        return setup;
    }

    // Runs to the last frame before `playMoment`, so that the next frame reads what was made then.
    static void RunToJustBefore(PlaySession& play, double playMoment) {
        UIGame& screen = *play.Screen();
        ASSERT_TRUE(play.RunUntil([&] { return screen.PlayClock() + play.Step() > playMoment; }, 100000));
        ASSERT_LT(screen.PlayClock(), playMoment) << "the moment lies between two frames";
    }

    static void Touch(PlaySession& play, bool down, double playMoment) {
        engine::Input& input = *engine::Input::Active();
        const double moment = play.Screen()->InputMomentOf(playMoment);
        if (down) {
            input.InjectTouchDown(0, play.KeyCentre(0), moment);
        } else {
            input.InjectTouchUp(0, play.KeyCentre(0), moment);
        }
    }

    ui_test::AssetsCopy _assets;
};

// At speed 2 a note runs 256 units a second: Perfect within 8 units (31.25 ms) of the beat, Great
// within 20 (78.125 ms). Each press falls between frames; the grade and the error are its own.
TEST_P(PressMoment, APressBetweenFramesIsGradedAtItsOwnMoment) {
    struct Case {
        int slot;
        double offsetMs;
        eComboGrade grade;
    };
    const std::vector<Case> cases = {
        {10, 0.0, eComboGrade::COMBO_PERFECT},  {20, -30.0, eComboGrade::COMBO_PERFECT},
        {30, 30.0, eComboGrade::COMBO_PERFECT}, {40, -33.0, eComboGrade::COMBO_GREAT},
        {50, 33.0, eComboGrade::COMBO_GREAT},   {60, -76.0, eComboGrade::COMBO_GREAT},
        {70, 80.0, eComboGrade::COMBO_GOOD},    {80, -120.0, eComboGrade::COMBO_GOOD},
    };
    std::vector<ChartNote> notes;
    for (const Case& c : cases) notes.push_back({c.slot, 0});
    PlaySession play(PlaySetupFor(notes));
    play.StartPlay();
    UIGame& screen = *play.Screen();
    double sum = 0.0;
    for (const Case& c : cases) {
        SCOPED_TRACE("slot " + std::to_string(c.slot) + ", " + std::to_string(c.offsetMs) + " ms");
        ASSERT_TRUE(
            play.RunUntil([&] { return play.Note(0, c.slot) && play.Note(0, c.slot)->_activate; }, 100000));
        const double moment = screen.BeatOf(*play.Note(0, c.slot)) + c.offsetMs / 1000.0;
        RunToJustBefore(play, moment);
        const int before = screen.HitCount(c.grade);
        Touch(play, true, moment);
        play.Frames(1);
        EXPECT_EQ(screen.HitCount(c.grade), before + 1);
        Touch(play, false, screen.PlayClock());
        play.Frames(1);
        sum += c.offsetMs;
    }
    const auto timing = screen.Timing().Summary();
    ASSERT_TRUE(timing);
    EXPECT_EQ(timing->count, static_cast<int>(cases.size()));
    EXPECT_EQ(timing->early, 4);
    EXPECT_EQ(timing->late, 3);
    EXPECT_NEAR(timing->meanMs, sum / static_cast<double>(cases.size()), 0.05);
    EXPECT_NEAR(timing->medianMs, (-30.0 + 0.0) / 2.0, 0.05);
}

// A one-second hold scores a tick once a tenth of a second has passed since its press. Let go of
// between two frames, a quarter frame before or after that tick is due, it scores the tick only
// when it was let go of after it, though the frame that reads the release comes after both.
TEST_P(PressMoment, AHoldReleasedBetweenFramesCountsUpToItsRelease) {
    for (const double quarters : {-1.0, 1.0}) {
        SCOPED_TRACE(quarters);
        PlaySession play(PlaySetupFor({{10, 10}}));
        play.StartPlay();
        UIGame& screen = *play.Screen();
        ASSERT_TRUE(play.RunUntil([&] { return play.Note(0, 10) && play.Note(0, 10)->_activate; }, 100000));
        const double beat = screen.BeatOf(*play.Note(0, 10));
        RunToJustBefore(play, beat);
        Touch(play, true, beat);
        play.Frames(1);
        ASSERT_EQ(screen.Timing().Count(), 1u);
        // Ticks fall every 0.1 s of play time from the note's entry into its zone; the release
        // lands a quarter frame before or after the second tick after the press.
        const Framework::Unit::GameUnit* unit = play.Note(0, 10)->_gameUnit.Get();
        ASSERT_NE(unit, nullptr);
        const double tick = Framework::UI::UIGame::kHoldTickSeconds;
        const double enter = unit->LongNoteStartEnterTime();
        const int ticksAtPress = static_cast<int>(std::floor((beat - enter) / tick + 1e-6));
        const double boundary = enter + tick * (ticksAtPress + 2);
        const double release = boundary + quarters * play.Step() * 0.25;
        RunToJustBefore(play, release);
        Touch(play, false, release);
        play.Frames(1);
        EXPECT_EQ(unit->HoldTicks(), ticksAtPress + (quarters > 0.0 ? 2 : 1));
        EXPECT_EQ(play.Note(0, 10)->_pickState, Framework::DEFINE::ePickState::PICK_UP);
    }
}

INSTANTIATE_TEST_SUITE_P(FrameRates, PressMoment, ::testing::Values(Rate{30.0}, Rate{144.0}),
                         [](const ::testing::TestParamInfo<Rate>& rate) {
                             return std::to_string(static_cast<int>(rate.param.fps)) + "fps";
                         });

}  // namespace
}  // namespace play_test
