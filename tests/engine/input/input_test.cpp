/*
 * Drives Input without a window by injecting touches and keys, then polling. Injected events wait
 * until PollEvents applies them, so each poll stands for one frame and the state is checked after
 * it. Touches go through phases and leave the list a frame after they end, while keys have
 * one-frame down and up states with a held state between. Presses and releases also carry a moment
 * on the FrameTime clock.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "engine/time/frame_time.h"

namespace engine {
namespace {

// A missing finger is reported as a failure and then read as Canceled, so the test goes on without
// following a null pointer.
TouchPhase PhaseOf(const Input& input, int finger) {
    const Touch* touch = input.FindTouch(finger);
    EXPECT_NE(touch, nullptr) << "finger " << finger;
    return touch ? touch->phase : TouchPhase::Canceled;
}

TEST(InputTouches, RunThroughTheirPhasesOneFrameAtATime) {
    Input input(nullptr);
    input.InjectTouchDown(1, {10, 20});
    input.PollEvents();
    ASSERT_EQ(input.TouchCount(), 1u);
    EXPECT_EQ(PhaseOf(input, 1), TouchPhase::Began);
    EXPECT_EQ(input.Touches()[0].position, (Vec2{10, 20}));

    input.PollEvents();
    EXPECT_EQ(PhaseOf(input, 1), TouchPhase::Stationary);

    input.InjectTouchMove(1, {15, 20});
    // Moves within one frame add up: from (10, 20) by way of (15, 20) to (30, 25) is a delta of
    // (20, 5).
    input.InjectTouchMove(1, {30, 25});
    input.InjectTouchDown(2, {-100, 0});
    input.PollEvents();
    EXPECT_EQ(PhaseOf(input, 1), TouchPhase::Moved);
    EXPECT_EQ(input.FindTouch(1)->deltaPosition, (Vec2{20, 5}));
    EXPECT_EQ(PhaseOf(input, 2), TouchPhase::Began);

    input.InjectTouchUp(1, {30, 25});
    input.InjectTouchCancel(2);
    input.PollEvents();
    EXPECT_EQ(PhaseOf(input, 1), TouchPhase::Ended);
    EXPECT_EQ(PhaseOf(input, 2), TouchPhase::Canceled);

    // Ended and cancelled touches stay visible for the one frame above, and this poll removes
    // them.
    input.PollEvents();
    EXPECT_EQ(input.TouchCount(), 0u);
}

TEST(InputTouches, AQuickTapWithinOneFrameStillBeginsBeforeItEnds) {
    Input input(nullptr);
    input.InjectTouchDown(0, {1, 1});
    // Both events are waiting at the first poll, yet the release has to be held over to the
    // second, or a game looking at phases would never see the touch begin.
    input.InjectTouchUp(0, {1, 1});
    input.PollEvents();
    EXPECT_EQ(PhaseOf(input, 0), TouchPhase::Began);
    input.PollEvents();
    EXPECT_EQ(PhaseOf(input, 0), TouchPhase::Ended);
    input.PollEvents();
    EXPECT_EQ(input.TouchCount(), 0u);
}

TEST(InputKeys, AreDownAndUpForOneFrameAndHeldBetween) {
    Input input(nullptr);
    input.InjectKeyDown(Key::Escape);
    input.InjectKeyDown(Key::Q);
    input.PollEvents();
    // Escape is the key that counts as the back key.
    EXPECT_TRUE(input.BackKeyDown());
    EXPECT_TRUE(input.KeyDown(Key::Q));
    EXPECT_TRUE(input.KeyHeld(Key::Q));
    EXPECT_FALSE(input.KeyUp(Key::Q));

    input.PollEvents();
    EXPECT_FALSE(input.BackKeyDown());
    EXPECT_FALSE(input.KeyDown(Key::Q));
    EXPECT_TRUE(input.KeyHeld(Key::Q));

    input.InjectKeyUp(Key::Q);
    input.PollEvents();
    EXPECT_TRUE(input.KeyUp(Key::Q));
    EXPECT_FALSE(input.KeyHeld(Key::Q));
}

// Presses carry the moment they were made, which a frame may only see later; unstamped ones are
// made at the poll that applies them.
TEST(InputMoments, GoWithEveryPressAndReleaseAndAreMeasuredFromTheFrame) {
    FrameTime clock;
    Input input(nullptr, &clock);
    clock.Advance(1.0);
    // 1/64 s before the frame at 1.0. The fractions here are exact in binary, so the differences
    // come out exactly.
    input.InjectTouchDown(3, {0, 0}, 0.984375);
    input.InjectKeyDown(Key::Q);
    input.PollEvents();
    EXPECT_DOUBLE_EQ(input.FindTouch(3)->moment, 0.984375);
    EXPECT_DOUBLE_EQ(input.SecondsBeforeFrame(input.FindTouch(3)->moment), 0.015625);
    EXPECT_DOUBLE_EQ(input.KeyTime(Key::Q), 1.0);

    clock.Advance(0.5);
    input.InjectTouchUp(3, {0, 0}, 1.25);
    input.InjectKeyUp(Key::Q, 1.515625);  // a script's event may lie a little after its frame
    input.PollEvents();
    EXPECT_EQ(PhaseOf(input, 3), TouchPhase::Ended);
    EXPECT_DOUBLE_EQ(input.FindTouch(3)->moment, 1.25);
    // The frame is now at 1.5, so a release at 1.515625 lies 1/64 s after it and the result is
    // negative rather than clamped to zero.
    EXPECT_DOUBLE_EQ(input.SecondsBeforeFrame(input.KeyTime(Key::Q)), -0.015625);
    EXPECT_DOUBLE_EQ(input.FrameMoment(), 1.5);
}

TEST(InputKeys, HaveNamesForScripts) {
    EXPECT_EQ(KeyFromName("Escape"), Key::Escape);
    EXPECT_EQ(KeyFromName("7"), Key::Num7);
    EXPECT_EQ(KeyFromName("F11"), Key::F11);
    EXPECT_EQ(KeyName(Key::M), "M");
    // An unknown name gives an empty result, not some default key.
    EXPECT_FALSE(KeyFromName("Hyper"));
}

}  // namespace
}  // namespace engine
