/*
 * Holds a UI node's anchors, pivot and size as plain numbers and leaves the geometry to the layout
 * code. Configure and the setters store these numbers, while the size, rectangle, corner and hit
 * queries all ask LayoutOf for the node's laid-out result. The position is kept in the node
 * itself, so moving the node and setting the anchored position are the same act.
 */
#include "engine/ui/rect_transform.h"

#include "engine/object/attribute_reader.h"
#include "engine/object/node.h"
#include "engine/ui/ui_layout.h"

namespace engine {

Status RectTransform::Configure(AttributeReader& attributes) {
    const bool anchored =
        attributes.Has("anchor") || attributes.Has("anchorMin") || attributes.Has("anchorMax");
    // Runs before the reads, so that a size without anchors is not added to the full-parent
    // stretch of the default anchors.
    if (attributes.Has("size") && !anchored) _anchorMin = _anchorMax = {0.5f, 0.5f};
    Vec2 anchor = _anchorMin;
    for (Status read : {attributes.Read("size", _sizeDelta), attributes.Read("pivot", _pivot),
                        attributes.Read("anchor", anchor)}) {
        if (!read) return read;
    }
    // Applied before anchorMin and anchorMax are read, so either can override one end: anchor 0,0
    // with anchorMax 1,0 spans the parent's width.
    if (attributes.Has("anchor")) _anchorMin = _anchorMax = anchor;
    for (Status read : {attributes.Read("anchorMin", _anchorMin), attributes.Read("anchorMax", _anchorMax)}) {
        if (!read) return read;
    }
    return Status::Success();
}

RectTransform& RectTransform::Of(Node& node) {
    if (RectTransform* existing = node.GetComponent<RectTransform>()) return *existing;
    return *node.AddComponent<RectTransform>();
}

Vec2 RectTransform::AnchoredPosition() const {
    return GetNode().LocalPosition();
}
void RectTransform::SetAnchoredPosition(Vec2 position) {
    GetNode().SetLocalPosition(position);
}

Vec2 RectTransform::Size() const {
    return LocalRect().Size();
}

// Solves for the stored size after taking off the anchors' span: in a parent 200 wide with anchors
// 0.25 and 0.75, a width of 150 stores 50.
void RectTransform::SetSize(Vec2 size) {
    const Rect parent = GetNode().Parent() ? LayoutOf(*GetNode().Parent()).rect : ScreenLayout().rect;
    _sizeDelta = size - parent.Size() * (_anchorMax - _anchorMin);
}

Rect RectTransform::LocalRect() const {
    return LayoutOf(GetNode()).rect;
}

std::array<Vec2, 4> RectTransform::CanvasCorners() const {
    const NodeLayout layout = LayoutOf(GetNode());
    const Rect& r = layout.rect;
    return {layout.toCanvas.Apply(r.Min()), layout.toCanvas.Apply({r.x + r.width, r.y}),
            layout.toCanvas.Apply(r.Max()), layout.toCanvas.Apply({r.x, r.y + r.height})};
}

bool RectTransform::ContainsScreenPoint(Vec2 point) const {
    return LayoutOf(GetNode()).Contains(point);
}

}  // namespace engine
