// One finger on the screen during one frame. The mouse is finger 0 while its left button is held.
#pragma once

#include "engine/core/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;       // canvas units: origin at the centre of the 1280x720 canvas, y up
    Vec2 deltaPosition;  // moved since the previous frame
    // When this frame's phase came about (Began: the press, Ended or Canceled: the release,
    // Moved: the last move; Stationary keeps the last), in unscaled seconds of the frame clock.
    double moment = 0.0;
};

}  // namespace engine
