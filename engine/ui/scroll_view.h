// A scroll view: a viewport (its node's rectangle, which clips everything below it) over a
// content node that a drag or the mouse wheel moves. The content stays over the viewport: it
// cannot be dragged past its ends, and content smaller than the viewport rests at the top (or left).
// Touches need a raycast target to land on: give the viewport an Image (a transparent one will do).
//
// Template attributes: content (the name of the content node below; default "Content"),
// horizontal (default false), vertical (default true), wheelStep (canvas units per notch, default 60).
#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

class Node;

class ScrollView final : public Component, public PointerHandler {
public:
    static constexpr std::string_view kTypeName = "Engine.UI.ScrollView";
    std::string_view TypeName() const override { return kTypeName; }
    Status Configure(AttributeReader& attributes) override;
    void OnStart() override { ScrollBy({}); }

    Node* Content() const;
    // Moves the content by a canvas-unit offset along the allowed axes, then keeps it in range.
    void ScrollBy(Vec2 offset);
    // 0 at the top (left), 1 at the bottom (right) end.
    float VerticalPosition() const;
    float HorizontalPosition() const;

    bool TakesDrag() const override { return true; }
    void OnDrag(const PointerEvent& event) override { ScrollBy(event.delta); }
    bool OnScroll(Vec2 position, float notches) override;

private:
    // The content's bounds in the viewport's local space.
    bool ContentBounds(float& left, float& bottom, float& right, float& top) const;

    std::string _contentName = "Content";
    bool _horizontal = false;
    bool _vertical = true;
    float _wheelStep = 60.0f;
};

}  // namespace engine
