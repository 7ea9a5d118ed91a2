/*
 * Checks the summary of a play's timing errors: Reset begins a play, Record takes one error in
 * milliseconds, Summary reduces them to counts, median, mean and spread, and TimingLine writes the
 * early, late and median figures into a text with numbered places.
 */
#include "play/hit_timing.h"

#include <gtest/gtest.h>

namespace Framework::UI {
namespace {

TEST(HitTiming, SumsUpAPlaysErrorsEarlyNegative) {
    HitTiming timing;
    timing.Reset(8);
    for (double error : {-12.0, -3.0, 0.5, 4.0, 6.0, 20.0}) timing.Record(error);
    const auto summary = timing.Summary();
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->count, 6);
    EXPECT_EQ(summary->early, 2);
    EXPECT_EQ(summary->late, 3);  // half a millisecond is on the beat
    // With six errors the median is the mean of the middle two, 0.5 and 4.0.
    EXPECT_DOUBLE_EQ(summary->medianMs, 2.25);
    EXPECT_DOUBLE_EQ(summary->meanMs, 15.5 / 6.0);
    // The squared distances from the mean add up to about 565.2; divided by all 6 errors, not 5,
    // the root is 9.706.
    EXPECT_NEAR(summary->spreadMs, 9.706, 0.001);
}

TEST(HitTiming, HasNothingToSayWithoutAJudgedPress) {
    HitTiming timing;
    timing.Reset(4);
    EXPECT_FALSE(timing.Summary());
    timing.Record(-7.0);
    EXPECT_DOUBLE_EQ(timing.Summary()->medianMs, -7.0);
    timing.Reset(4);
    EXPECT_FALSE(timing.Summary());
}

TEST(HitTiming, FillsTheResultPopupsLine) {
    HitTimingSummary summary;
    summary.early = 3;
    summary.late = 11;
    // The median is rounded to whole milliseconds, and a result of zero carries no sign.
    for (const auto& [median, shown] : {std::pair{4.4, "+4"}, std::pair{-12.6, "-13"}, std::pair{0.2, "0"}}) {
        summary.medianMs = median;
        EXPECT_EQ(TimingLine("Early {0} · Late {1} · Median {2} ms", summary),
                  std::string("Early 3 · Late 11 · Median ") + shown + " ms");
    }
    EXPECT_EQ(TimingLine("{2}/{1}/{0} {3}", summary), "0/11/3 {3}");
}

}  // namespace
}  // namespace Framework::UI
