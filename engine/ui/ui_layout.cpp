/*
 * Places a node by climbing to a top-level canvas or the root of its tree, then applying each
 * node's anchors, size and transform on the way back down, afresh on each call.
 */
#include "engine/ui/ui_layout.h"

#include "engine/object/node.h"
#include "engine/render/canvas_mapping.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

bool HasCanvasAbove(const Node& node) {
    for (const Node* above = node.Parent(); above; above = above->Parent()) {
        if (above->GetComponent<Canvas>()) return true;
    }
    return false;
}

}  // namespace

NodeLayout ScreenLayout() {
    return {Affine2D{}, CanvasMapping::ReferenceRect()};
}

NodeLayout ChildLayout(const NodeLayout& parent, const Node& node, const RectTransform* rect) {
    const Vec2 anchorMin = rect ? rect->AnchorMin() : Vec2{0.0f, 0.0f};
    const Vec2 anchorMax = rect ? rect->AnchorMax() : Vec2{1.0f, 1.0f};
    const Vec2 pivot = rect ? rect->Pivot() : Vec2{0.5f, 0.5f};
    const Vec2 sizeDelta = rect ? rect->SizeDelta() : Vec2{};
    const Rect& outer = parent.rect;
    const Vec2 low = outer.Min() + outer.Size() * anchorMin;
    const Vec2 high = outer.Min() + outer.Size() * anchorMax;
    // With both anchors at the top right corner of the reference canvas, low and high are (640,
    // 360), so a size delta of 200x80 is the whole size. A pivot of (0.5, 0.5) then gives the rect
    // (-100, -40, 200, 80), which puts the pivot at the node's own origin.
    const Vec2 size = (high - low) + sizeDelta;
    const Vec2 anchorPoint = low + (high - low) * pivot;
    Affine2D toParent = node.LocalToParent();
    toParent.translation = toParent.translation + anchorPoint;
    return {parent.toCanvas * toParent, {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}};
}

NodeLayout LayoutOf(const Node& node) {
    if (node.GetComponent<Canvas>() && !HasCanvasAbove(node)) return ScreenLayout();
    const NodeLayout parent = node.Parent() ? LayoutOf(*node.Parent()) : ScreenLayout();
    return ChildLayout(parent, node, node.GetComponent<RectTransform>());
}

}  // namespace engine
