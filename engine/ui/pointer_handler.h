// What a control does with touches (the mouse is finger 0). The UI event system hands each touch
// to the nearest handler on or above the frontmost raycast target under it (see ui_event_system.h).
#pragma once

#include "engine/core/math.h"

namespace engine {

struct PointerEvent {
    int fingerId = 0;
    Vec2 position;       // canvas units
    Vec2 pressPosition;  // where the touch began
    Vec2 delta;          // moved since the previous frame
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    // False while the control is switched off: it still takes the touch (nothing behind it gets it)
    // but does not react.
    virtual bool AcceptsPointer() const { return true; }
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    // The touch ended or was taken over by a drag.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    // The touch ended over the control it began on.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

    // A handler that takes drags gets them once a touch on it or below it moves past a small distance.
    virtual bool TakesDrag() const { return false; }
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}

    // Mouse wheel notches over the control; false passes them on to the handlers above it.
    virtual bool OnScroll(Vec2 /*position*/, float /*notches*/) { return false; }
};

}  // namespace engine
