// Where a node lies on the canvas: its local-to-canvas transform and its rectangle in local space.
//
// A top-level canvas is the reference canvas (1280x720 units, origin at the centre, y up) whatever
// its node's transform; a canvas inside another canvas lays out like any node but draws in its own
// sorting order. Nodes outside any canvas lay out in the reference canvas too.
#pragma once

#include "engine/core/math.h"
#include "engine/render/rect.h"

namespace engine {

class Node;
class RectTransform;

struct NodeLayout {
    Affine2D toCanvas;
    Rect rect;

    // Whether a canvas point lies in the rectangle (rotation and scale included).
    bool Contains(Vec2 canvasPoint) const;
    // The rectangle's bounding box on the canvas.
    Rect CanvasBounds() const;
};

// The reference canvas itself.
NodeLayout ScreenLayout();
// A node's layout from its parent's (`rect` may be null: the node fills the parent).
NodeLayout ChildLayout(const NodeLayout& parent, const Node& node, const RectTransform* rect);
// A node's layout, worked out from the top of its tree.
NodeLayout LayoutOf(const Node& node);

}  // namespace engine
