/*
 * Moves a content node behind a fixed viewport and reports how far it has been scrolled. Drags,
 * wheel notches and the start of the component all end in ScrollBy, which moves the content and
 * then pulls it back in range. No scroll offset is stored: the content node's local position is
 * the only state, and the position queries work it out again from the laid-out bounds. Those
 * bounds are compared in the viewport's local space, where y points up.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/object/attribute_reader.h"
#include "engine/object/node.h"
#include "engine/ui/ui_layout.h"

namespace engine {
namespace {

// How far content spanning [low, high] must move to keep the viewport [viewLow, viewHigh] covered;
// content shorter than the viewport rests against the viewport's `restHigh` end (top) or low end (left).
float Correction(float low, float high, float viewLow, float viewHigh, bool restHigh) {
    if (high - low <= viewHigh - viewLow) return restHigh ? viewHigh - high : viewLow - low;
    if (low > viewLow) return viewLow - low;
    if (high < viewHigh) return viewHigh - high;
    return 0.0f;
}

}  // namespace

Status ScrollView::Configure(AttributeReader& attributes) {
    for (Status read : {attributes.Read("content", _contentName), attributes.Read("horizontal", _horizontal),
                        attributes.Read("vertical", _vertical), attributes.Read("wheelStep", _wheelStep)}) {
        if (!read) return read;
    }
    return Status::Success();
}

Node* ScrollView::Content() const {
    Node& node = GetNode();
    Node* content = node.FindInSubtree(_contentName);
    // A viewport that bears the content's name itself counts as having no content, since scrolling
    // would otherwise move the viewport.
    return content == &node ? nullptr : content;
}

// Takes two opposite corners of the content through the canvas into the viewport's space. The
// outputs are left untouched when it returns false.
bool ScrollView::ContentBounds(float& left, float& bottom, float& right, float& top) const {
    Node* content = Content();
    if (!content) return false;
    const NodeLayout inner = LayoutOf(*content);
    const Affine2D toViewport = LayoutOf(GetNode()).toCanvas.Inverse() * inner.toCanvas;
    const Rect& r = inner.rect;
    const Vec2 a = toViewport.Apply(r.Min());
    const Vec2 b = toViewport.Apply(r.Max());
    // A mirrored content swaps its corners, so they are sorted to keep left <= right and bottom <=
    // top.
    left = std::min(a.x, b.x);
    right = std::max(a.x, b.x);
    bottom = std::min(a.y, b.y);
    top = std::max(a.y, b.y);
    return true;
}

void ScrollView::ScrollBy(Vec2 offset) {
    Node* content = Content();
    if (!content) return;
    Vec2 position = content->LocalPosition();
    if (_horizontal) position.x += offset.x;
    if (_vertical) position.y += offset.y;
    // The trial position has to be on the node before the bounds are measured, because the
    // corrections are worked out from the layout it gives.
    content->SetLocalPosition(position);
    float left = 0, bottom = 0, right = 0, top = 0;
    ContentBounds(left, bottom, right, top);
    const Rect view = LayoutOf(GetNode()).rect;
    // Both axes are corrected, even one that may not scroll, so a zero offset is enough to bring
    // the content to its resting place.
    position.x += Correction(left, right, view.x, view.x + view.width, false);
    position.y += Correction(bottom, top, view.y, view.y + view.height, true);
    content->SetLocalPosition(position);
}

float ScrollView::VerticalPosition() const {
    float left = 0, bottom = 0, right = 0, top = 0;
    if (!ContentBounds(left, bottom, right, top)) return 0.0f;
    const Rect view = LayoutOf(GetNode()).rect;
    const float range = (top - bottom) - view.height;
    // Content 300 high in a viewport 100 high has a range of 200; with its top 50 above the
    // viewport's top the result is 0.25. Content that fits gives 0, which also avoids dividing by
    // zero.
    return range > 0.0f ? std::clamp((top - (view.y + view.height)) / range, 0.0f, 1.0f) : 0.0f;
}

float ScrollView::HorizontalPosition() const {
    float left = 0, bottom = 0, right = 0, top = 0;
    if (!ContentBounds(left, bottom, right, top)) return 0.0f;
    const Rect view = LayoutOf(GetNode()).rect;
    const float range = (right - left) - view.width;
    return range > 0.0f ? std::clamp((view.x - left) / range, 0.0f, 1.0f) : 0.0f;
}

bool ScrollView::OnScroll(Vec2, float notches) {
    if (!_vertical && !_horizontal) return false;
    // A notch away from the user shows what is above (or to the left).
    const float step = -notches * _wheelStep;
    // With both axes allowed the wheel moves the vertical one only. The notch counts as used even
    // at the end of the range, so it is not passed on to handlers above.
    ScrollBy(_vertical ? Vec2{0.0f, step} : Vec2{step, 0.0f});
    return true;
}

}  // namespace engine
