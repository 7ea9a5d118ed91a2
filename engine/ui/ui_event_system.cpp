/*
 * Turns the frame's touches and wheel movement into calls on pointer handlers. A beginning touch
 * is hit-tested and kept as a press, and later phases of that finger look the press up by finger
 * id instead of picking a new target. A move can turn the press into a drag; the end of the touch
 * removes it and decides whether it was a click. Hit tests within one poll share a draw list.
 */
#include "engine/ui/ui_event_system.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/object/world.h"
#include "engine/render/graphic.h"
#include "engine/ui/pointer_handler.h"

namespace engine {
namespace {

PointerHandler* AsHandler(const Handle<Component>& handle) {
    return handle ? dynamic_cast<PointerHandler*>(handle.Get()) : nullptr;
}

// The nearest component on or above `node` that handles pointers and passes `wanted`.
template <typename Wanted>
Component* NearestHandler(Node* node, Wanted&& wanted) {
    for (; node; node = node->Parent()) {
        for (std::size_t i = 0; i < node->ComponentCount(); ++i) {
            Component& component = node->ComponentAt(i);
            auto* handler = dynamic_cast<PointerHandler*>(&component);
            // A handler that `wanted` turns down does not end the walk: the node's later
            // components are tried, then its parent. `wanted` is not called again once it has said
            // yes, which lets Wheel deliver the scroll inside the test itself.
            if (handler && component.Enabled() && wanted(*handler)) return &component;
        }
    }
    return nullptr;
}

PointerEvent EventOf(const Touch& touch, Vec2 pressPosition) {
    return {touch.fingerId, touch.position, pressPosition, touch.deltaPosition};
}

}  // namespace

const DrawList& UiEventSystem::Hits() {
    if (!_hitsFresh) {
        _hits.Collect(_world);
        _hitsFresh = true;
    }
    return _hits;
}

void UiEventSystem::PollEvents() {
    // Marks the last list stale without collecting a new one, so a poll that needs no hit test
    // gathers none.
    _hitsFresh = false;
    for (const Touch& touch : _input.Touches()) {
        switch (touch.phase) {
            case TouchPhase::Began:
                Began(touch);
                break;
            case TouchPhase::Moved:
                Moved(touch);
                break;
            case TouchPhase::Stationary:
                break;
            case TouchPhase::Ended:
                Finished(touch, false);
                break;
            case TouchPhase::Canceled:
                Finished(touch, true);
                break;
        }
    }
    if (_input.WheelDelta() != 0.0f) Wheel();
}

Handle<Component> UiEventSystem::HandlerAt(Vec2 point) {
    const DrawItem* hit = Hits().HitTest(point);
    if (!hit) return {};
    return NearestHandler(&hit->graphic->GetNode(), [](PointerHandler&) { return true; });
}

void UiEventSystem::Began(const Touch& touch) {
    Press press;
    press.fingerId = touch.fingerId;
    press.pressPosition = touch.position;
    if (const DrawItem* hit = Hits().HitTest(touch.position)) {
        Node* node = &hit->graphic->GetNode();
        // Taken even if it refuses the pointer just now, so a refusing control swallows the press
        // instead of passing it to a handler further up.
        press.handler = NearestHandler(node, [](PointerHandler&) { return true; });
        press.dragTarget = NearestHandler(
            node, [](PointerHandler& handler) { return handler.TakesDrag() && handler.AcceptsPointer(); });
    }
    if (PointerHandler* handler = AsHandler(press.handler); handler && handler->AcceptsPointer()) {
        handler->OnPointerDown(EventOf(touch, press.pressPosition));
    }
    // Keeps one press per finger id. A touch that hit nothing is stored too, with empty handles,
    // so its later phases reach nobody.
    if (auto found = FindPress(touch.fingerId); found != _presses.end()) {
        *found = press;
    } else {
        _presses.push_back(press);
    }
}

std::vector<UiEventSystem::Press>::iterator UiEventSystem::FindPress(int fingerId) {
    return std::find_if(_presses.begin(), _presses.end(),
                        [fingerId](const Press& press) { return press.fingerId == fingerId; });
}

void UiEventSystem::Moved(const Touch& touch) {
    auto found = FindPress(touch.fingerId);
    if (found == _presses.end()) return;
    Press& press = *found;
    const PointerEvent event = EventOf(touch, press.pressPosition);
    PointerHandler* dragger = AsHandler(press.dragTarget);
    // Measured from where the press began, not from the last move: two steps of 6 units in one
    // direction make 12 and start the drag on the second, while exactly 10 does not.
    if (!press.dragging && dragger && (touch.position - press.pressPosition).Length() > kDragThreshold) {
        press.dragging = true;
        // The pressed control is released before the drag begins and the drag target takes its
        // place, so Finished deals with the drag target alone.
        if (press.handler != press.dragTarget) {
            if (PointerHandler* handler = AsHandler(press.handler); handler && handler->AcceptsPointer()) {
                handler->OnPointerUp(event);
            }
            press.handler = press.dragTarget;
        }
        dragger->OnBeginDrag(event);
    }
    if (press.dragging && dragger) dragger->OnDrag(event);
}

void UiEventSystem::Finished(const Touch& touch, bool canceled) {
    auto found = FindPress(touch.fingerId);
    if (found == _presses.end()) return;
    const Press press = *found;
    _presses.erase(found);
    const PointerEvent event = EventOf(touch, press.pressPosition);
    PointerHandler* handler = AsHandler(press.handler);
    if (press.dragging) {
        if (PointerHandler* dragger = AsHandler(press.dragTarget)) dragger->OnEndDrag(event);
    }
    if (!handler || !handler->AcceptsPointer()) return;
    handler->OnPointerUp(event);
    // The release point goes through the same walk as the press did, so letting go over another
    // child graphic of the same control still clicks it.
    if (!canceled && !press.dragging && HandlerAt(touch.position) == press.handler)
        handler->OnPointerClick(event);
}

void UiEventSystem::Wheel() {
    const Vec2 point = _input.PointerPosition();
    const DrawItem* hit = Hits().HitTest(point);
    if (!hit) return;
    const float notches = _input.WheelDelta();
    NearestHandler(&hit->graphic->GetNode(), [&](PointerHandler& handler) {
        return handler.AcceptsPointer() && handler.OnScroll(point, notches);
    });
}

}  // namespace engine
