// Burning mode's rules on their own: the gauge's value by the share of Great and Perfect hits, and
// the mode's steps from the count-down to the end of the tapping, without a screen.
#include "play/burning_mode.h"

#include <gtest/gtest.h>

namespace play_test {
namespace {

using Framework::UI::BurningMode;

TEST(BurningMode, TheGaugeFillsByTheShareOfGoodHitsTheSongAsksFor) {
    const struct {
        int goodHits, totalKeys;
        std::uint32_t gagePercent;
        std::optional<float> value;
    } cases[] = {{0, 100, 50, 0.0f},    {25, 100, 50, 50.0f},     {50, 100, 50, 100.0f},
                 {80, 100, 50, 160.0f},  // above full: the gauge caps it
                 {10, 10, 100, 100.0f}, {5, 0, 50, std::nullopt}, {5, 10, 0, std::nullopt}};
    for (const auto& c : cases) {
        EXPECT_EQ(BurningMode::GaugeValue(c.goodHits, c.totalKeys, c.gagePercent), c.value)
            << c.goodHits << " of " << c.totalKeys << " at " << c.gagePercent << " %";
    }
}

TEST(BurningMode, TheModeGoesFromItsCountDownToTappingToItsEndOnTheSongsTime) {
    BurningMode mode;
    mode.SetSongRules({.gagePercent = 50, .seconds = 5});
    EXPECT_FALSE(mode.Ready());
    EXPECT_FALSE(mode.Running());
    mode.Begin(nullptr, {}, 2);
    EXPECT_TRUE(mode.Ready());
    EXPECT_FALSE(mode.Update(1.0f, 100.0)) << "the count-down is not the tapping";
    mode.Run(10.0);
    EXPECT_TRUE(mode.Running());
    EXPECT_FALSE(mode.Ready());
    EXPECT_FALSE(mode.IsTapOn({0.0f, 0.0f})) << "no burning image, nothing to tap";
    mode.SpawnBurningUnit(nullptr);
    EXPECT_EQ(mode.Taps(), 0) << "nothing flies without the image";
    EXPECT_FALSE(mode.Update(0.1f, 14.9));
    EXPECT_TRUE(mode.Update(0.1f, 15.0));
    mode.Stop();
    EXPECT_FALSE(mode.Running());
    mode.ShowFresh();
    EXPECT_FALSE(mode.Ready());
    EXPECT_EQ(mode.Taps(), 0);
}

}  // namespace
}  // namespace play_test
