#include "progress/play_timing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "play/hit_timing.h"

namespace Framework::Progress {
namespace {

// The median of a play's errors, as the end of a play keeps it.
PlayTiming TimingOf(const std::vector<double>& errorsMs, int noteSync) {
    UI::HitTiming timing;
    timing.Reset(errorsMs.size());
    for (double error : errorsMs) timing.Record(error);
    return {static_cast<int>(std::llround(timing.Summary()->medianMs)), noteSync};
}

// A late median moves the music earlier (a lower sync) by whole 10 ms steps, a half step away
// from zero, and never past the slider's ends.
TEST(PlayTiming, TheMedianOfAPlaySetsTheNoteSyncThatCentresIt) {
    struct Case {
        std::vector<double> errorsMs;
        int playedWith;
        int expected;
    };
    const std::vector<Case> cases = {
        {{23.0, 25.0, 21.0}, 250, 248},          // late 23 ms: two steps earlier
        {{-12.0, -40.0, 3.0, -14.0}, 250, 251},  // early 13 ms: one step later
        {{0.0, 4.9, -4.9}, 250, 250},            // on the beat
        {{4.4}, 250, 250},                       // under half a step
        {{5.0}, 250, 249},                       // half a step rounds away from zero
        {{-5.0}, 250, 251},
        {{-15.0}, 250, 252},
        {{44.6, 45.0, 80.0}, 260, 255},  // from the sync the play was played with
        {{120.0}, 5, 0},                 // clamped at the earliest
        {{-200.0, -180.0}, 490, 500},    // and at the latest
    };
    for (const Case& c : cases) {
        const PlayTiming timing = TimingOf(c.errorsMs, c.playedWith);
        EXPECT_EQ(CalibratedNoteSync(timing), c.expected) << timing.medianMs << " ms at " << c.playedWith;
    }
}

TEST(PlayTiming, TheStoredFormReadsBackAndAnythingElseReadsAsNone) {
    for (const PlayTiming timing : {PlayTiming{23, 250}, PlayTiming{-12, 248}, PlayTiming{0, 0},
                                    PlayTiming{-1000, 500}, PlayTiming{1000, 1}}) {
        const std::string text = EncodePlayTiming(timing);
        EXPECT_EQ(DecodePlayTiming(text), timing) << text;
    }
    EXPECT_EQ(EncodePlayTiming({-12, 248}), "-12/248");
    for (const char* text : {"", "23", "23/", "/250", "x/250", "23/250/1", "+23/250", "23/-1", "23/501",
                             "1001/250", "-1001/250", "23 /250", "--3/250"}) {
        EXPECT_EQ(DecodePlayTiming(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace Framework::Progress
