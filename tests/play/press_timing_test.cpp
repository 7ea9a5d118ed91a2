#include "play/press_timing.h"

#include <gtest/gtest.h>

namespace Framework::UI {
namespace {

using DEFINE::eColliderState;

// A note at 256 units a second (speed 2), its zone at x = 100, reach 58 units.
TEST(PressTiming, PlacesTheNoteAtThePressNotAtTheFrame) {
    struct Case {
        float noteX;
        float direction;
        double secondsBeforeFrame;
        float offset;
        eColliderState contact;
    };
    const Case cases[] = {
        {110.0f, 1.0f, 0.0, 10.0f, eColliderState::COLLIDER_STATE_GREAT},            // at the frame
        {110.0f, 1.0f, 10.0 / 256.0, 0.0f, eColliderState::COLLIDER_STATE_PERFECT},  // pressed on the beat
        {90.0f, -1.0f, 10.0 / 256.0, 0.0f, eColliderState::COLLIDER_STATE_PERFECT},  // the other side
        {100.0f, 1.0f, 0.03125, -8.0f, eColliderState::COLLIDER_STATE_PERFECT},      // 31.25 ms early
        {100.0f, 1.0f, -0.03125, 8.0f, eColliderState::COLLIDER_STATE_PERFECT},      // after the frame
        {100.0f, 1.0f, 0.25, -64.0f, eColliderState::COLLIDER_STATE_OUT},
        {170.0f, 1.0f, 0.0, 70.0f, eColliderState::COLLIDER_STATE_EXIT},
    };
    for (const Case& c : cases) {
        const NoteAtPress at = LocateAtPress(c.noteX, 100.0f, c.direction, 256.0f, c.secondsBeforeFrame);
        EXPECT_NEAR(at.offset, c.offset, 1e-4) << c.noteX << " " << c.secondsBeforeFrame;
        EXPECT_NEAR(at.ErrorMs(), 1000.0 * c.offset / 256.0, 1e-3);
        EXPECT_EQ(ContactAtPress(at, 58.0f), c.contact) << c.noteX << " " << c.secondsBeforeFrame;
    }
}

}  // namespace
}  // namespace Framework::UI
