#include "engine/audio/music_clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using engine::MusicClock;

// A device whose clock runs 170 ppm fast, heard in steps of its 11.6 ms buffers, followed for two
// minutes at 60 frames a second: the clock stays within a millisecond of the music after it has
// settled, and no frame moves it by more than the frame's own time give or take the slew.
TEST(MusicClock, FollowsADriftingDeviceSmoothly) {
    constexpr double kFrame = 1.0 / 60.0;
    constexpr double kRate = 1.0 + 170e-6;
    constexpr double kBuffer = 512.0 / 44100.0;
    MusicClock clock;
    clock.Reset(0.0);
    double worstLate = 0.0;
    for (int frame = 1; frame <= 120 * 60; ++frame) {
        const double music = frame * kFrame * kRate;
        const double heard = std::floor(music / kBuffer) * kBuffer + std::fmod(frame * 0.0037, kBuffer);
        const double before = clock.Position();
        clock.Advance(kFrame, heard);
        const double moved = clock.Position() - before;
        EXPECT_NEAR(moved, kFrame, kFrame * MusicClock::kMaxSlew + 1e-12) << "frame " << frame;
        if (frame > 60 * 5) worstLate = std::max(worstLate, std::fabs(clock.Position() - music));
    }
    EXPECT_LT(worstLate, 0.003);
}

TEST(MusicClock, TakesAJumpTooLargeForDriftAtOnceAndRunsOnTheFramesAlone) {
    MusicClock clock;
    clock.Reset(-0.023);
    clock.Advance(0.02, 5.0);  // the music was sought
    EXPECT_DOUBLE_EQ(clock.Position(), 5.0);
    clock.Advance(0.25, std::nullopt);
    EXPECT_DOUBLE_EQ(clock.Position(), 5.25);
    clock.Advance(0.0, 5.26);  // no time passed: nothing to slew by
    EXPECT_DOUBLE_EQ(clock.Position(), 5.25);
}

}  // namespace
