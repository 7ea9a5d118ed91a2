// Hands touches to the UI controls, each frame right after the input system has read them.
//
// A touch that begins goes to the nearest pointer handler (Button, Slider, Dropdown, ScrollView,
// ...) on or above the frontmost raycast target under it, in drawing order, so a popup's backdrop
// keeps touches from the screen below. When the touch moves past a small distance and a handler on
// the way up takes drags (a scroll view), the drag goes there and the press is let go without a
// click. A touch that ends over the handler it began on clicks it. The mouse wheel goes to the
// nearest handler under the pointer that wants it.
#pragma once

#include <vector>

#include "engine/host/frame_system.h"
#include "engine/object/handle.h"
#include "engine/ui/draw_list.h"

namespace engine {

class Component;
class Input;
class PointerHandler;
class World;
struct Touch;

class UiEventSystem final : public FrameSystem {
public:
    static constexpr float kDragThreshold = 10.0f;  // canvas units

    UiEventSystem(Input& input, World& world) : _input(input), _world(world) {}
    void PollEvents() override;

private:
    struct Press {
        int fingerId = 0;
        Handle<Component> handler;
        Handle<Component> dragTarget;
        Vec2 pressPosition;
        bool dragging = false;
    };
    const DrawList& Hits();
    Handle<Component> HandlerAt(Vec2 point);
    void Began(const Touch& touch);
    void Moved(const Touch& touch);
    void Finished(const Touch& touch, bool canceled);
    void Wheel();
    std::vector<Press>::iterator FindPress(int fingerId);

    Input& _input;
    World& _world;
    DrawList _hits;
    bool _hitsFresh = false;
    // A few fingers at most: a flat list that keeps its room, so a touch allocates nothing.
    std::vector<Press> _presses;
};

}  // namespace engine
