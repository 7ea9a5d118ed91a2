// Where a node lies on the canvas: its local-to-canvas transform and its rectangle in local space.
// The UI module works layouts out (engine/ui/ui_layout.h); the renderer draws by them.
#pragma once

#include "engine/core/math.h"
#include "engine/render/rect.h"

namespace engine {

struct NodeLayout {
    Affine2D toCanvas;
    Rect rect;

    // Whether a canvas point lies in the rectangle (rotation and scale included).
    bool Contains(Vec2 canvasPoint) const;
    // The rectangle's bounding box on the canvas.
    Rect CanvasBounds() const;
};

}  // namespace engine
