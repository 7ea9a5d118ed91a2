// The roll that decides whether the way back to the map passes through a rewarded video.
#include "stage/after_stage_ad.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace Framework::Stage {
namespace {

TEST(AfterStageAd, TheRollNeedsASixthPlayNoNoAdsItemAndADrawAboveTheThreshold) {
    struct Case {
        int plays;
        bool noAdsItem;
        std::uint32_t percentage;
        int draw;
        bool ad;
    };
    const Case cases[] = {
        // The play count and the item gate the roll.
        {5, false, 100, 9, false},
        {6, false, 100, 1, true},
        {6, false, 100, 9, true},
        {40, false, 100, 5, true},
        {6, true, 100, 9, false},
        {0, false, 100, 9, false},
        // 30 %: threshold 7, so 8 and 9 of the nine draws.
        {6, false, 30, 7, false},
        {6, false, 30, 8, true},
        {6, false, 30, 9, true},
        // 35 %: 65 / 10 is 6 in whole numbers, so 7, 8 and 9.
        {6, false, 35, 6, false},
        {6, false, 35, 7, true},
        // 0 %: threshold 10, beyond every draw; 10 %: threshold 9, none above it either.
        {6, false, 0, 9, false},
        {6, false, 10, 9, false},
        {6, false, 20, 9, true},
        // Above 100 % the unsigned difference wraps to a huge threshold.
        {6, false, 101, 9, false},
        {6, false, 200, 9, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("plays " + std::to_string(c.plays) + ", item " + std::to_string(c.noAdsItem) + ", " +
                     std::to_string(c.percentage) + " %, draw " + std::to_string(c.draw));
        EXPECT_EQ(ShowsAdAfterStage(c.plays, c.noAdsItem, c.percentage, c.draw), c.ad);
    }
}

TEST(AfterStageAd, ThirtyPercentGivesTheAdOnTwoDrawsOfNine) {
    int ads = 0;
    for (int draw = 1; draw <= kDrawMax; ++draw) ads += ShowsAdAfterStage(6, false, 30, draw) ? 1 : 0;
    EXPECT_EQ(ads, 2);
}

TEST(AfterStageAd, DrawsRunFromOneToNine) {
    for (int i = 0; i < 200; ++i) {
        const int draw = DrawForAd();
        ASSERT_GE(draw, 1);
        ASSERT_LE(draw, kDrawMax);
    }
}

}  // namespace
}  // namespace Framework::Stage
