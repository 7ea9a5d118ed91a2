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
    EXPECT_DOUBLE_EQ(summary->medianMs, 2.25);
    EXPECT_DOUBLE_EQ(summary->meanMs, 15.5 / 6.0);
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

}  // namespace
}  // namespace Framework::UI
