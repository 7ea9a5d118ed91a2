// The lanes on their own: a press holds its lane until it is let go, a finger remembers the lane it
// pressed until it presses another, and nothing is played before a chart dresses the keys.
#include "play/lane_keys.h"

#include <gtest/gtest.h>

namespace play_test {
namespace {

using Framework::UI::LaneKeys;

TEST(LaneKeys, APressHoldsItsLaneUntilReleaseAndAResetLetsGoOfAll) {
    LaneKeys lanes;
    lanes.Press(1);
    lanes.Press(4);
    EXPECT_TRUE(lanes.Pressed(1));
    EXPECT_TRUE(lanes.Pressed(4));
    EXPECT_FALSE(lanes.Pressed(0));
    lanes.Release(1);
    EXPECT_FALSE(lanes.Pressed(1));
    EXPECT_TRUE(lanes.Pressed(4));
    lanes.ReleaseAll();
    EXPECT_FALSE(lanes.Pressed(4));
}

TEST(LaneKeys, AFingerRemembersItsLastLane) {
    LaneKeys lanes;
    EXPECT_EQ(lanes.FingerLane(7), std::nullopt);
    lanes.HoldFinger(7, 2);
    lanes.HoldFinger(8, 5);
    EXPECT_EQ(lanes.FingerLane(7), 2);
    lanes.HoldFinger(7, 3);
    EXPECT_EQ(lanes.FingerLane(7), 3);
    EXPECT_EQ(lanes.FingerLane(8), 5);
}

TEST(LaneKeys, WithoutAChartNoLaneIsPlayedAndTheTopGroupIsLowest) {
    LaneKeys lanes;
    lanes.Dress();
    EXPECT_TRUE(lanes.Active().empty());
    for (int lane = 0; lane < LaneKeys::kLanes; ++lane) EXPECT_FALSE(lanes.Playable(lane));
    EXPECT_EQ(lanes.LowestActiveGroup(), LaneKeys::kLineGroups - 1);
    EXPECT_EQ(lanes.LaneAt({0.0f, 0.0f}), std::nullopt);
}

}  // namespace
}  // namespace play_test
