// The rectangle of a UI node, laid out in its parent's rectangle (the layout component of
// templates: the size, pivot and anchor attributes of a <node>).
//
//   anchorMin, anchorMax  points of the parent's rectangle (0,0 lower left, 1,1 upper right) that
//                         the node's rectangle hangs from; equal anchors: a fixed size, apart: it
//                         stretches with the parent
//   size                  the size, plus the anchors' span of the parent when they are apart
//   pivot                 the point of the node's own rectangle that its position places
//   position (the node's) the pivot's offset from the anchor point, in the parent's units
//
// A node without a RectTransform, and a new RectTransform, fill their parent's rectangle
// (anchors 0,0 and 1,1, size 0). A template <node> with a size but no anchor is centred on its
// parent (anchor 0.5,0.5), the usual case for buttons and pictures.
//
// Template attributes: size="w,h", pivot="x,y", anchor="x,y" (both anchors), anchorMin="x,y",
// anchorMax="x,y".
#pragma once

#include <array>
#include <string_view>

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/render/rect.h"

namespace engine {

class RectTransform final : public Component {
public:
    static constexpr std::string_view kTypeName = "Engine.UI.RectTransform";
    std::string_view TypeName() const override { return kTypeName; }
    Status Configure(AttributeReader& attributes) override;

    // The node's RectTransform, added when it has none.
    static RectTransform& Of(Node& node);

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 anchorMin, Vec2 anchorMax) {
        _anchorMin = anchorMin;
        _anchorMax = anchorMax;
    }
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot) { _pivot = pivot; }
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta) { _sizeDelta = sizeDelta; }
    // The pivot's offset from the anchor point: the node's local position.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    // The laid-out size, and a size to lay out to whatever the anchors.
    Vec2 Size() const;
    void SetSize(Vec2 size);
    // The rectangle in the node's local space (the pivot at the origin).
    Rect LocalRect() const;
    // The corners on the canvas: lower left, lower right, upper right, upper left.
    std::array<Vec2, 4> CanvasCorners() const;

    // Whether a screen point (in canvas units, as Input reports touches) lies in the rectangle.
    bool ContainsScreenPoint(Vec2 point) const;

private:
    Vec2 _anchorMin{0.0f, 0.0f};
    Vec2 _anchorMax{1.0f, 1.0f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _sizeDelta{0.0f, 0.0f};
};

}  // namespace engine
