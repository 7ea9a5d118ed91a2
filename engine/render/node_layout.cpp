/*
 * Tests points by carrying them back into local space, and finds bounds by carrying the corners
 * out to the canvas.
 */
#include "engine/render/node_layout.h"

#include <algorithm>

namespace engine {

bool NodeLayout::Contains(Vec2 canvasPoint) const {
    return rect.Contains(toCanvas.Inverse().Apply(canvasPoint));
}

Rect NodeLayout::CanvasBounds() const {
    // Rotation can make any corner the extreme: a unit square turned 45 degrees spans about 1.41
    // each way.
    const Vec2 corners[4] = {toCanvas.Apply(rect.Min()), toCanvas.Apply({rect.x + rect.width, rect.y}),
                             toCanvas.Apply(rect.Max()), toCanvas.Apply({rect.x, rect.y + rect.height})};
    // Starting from a real corner, not zero, keeps the canvas origin out of the box.
    Vec2 low = corners[0];
    Vec2 high = corners[0];
    for (const Vec2& corner : corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace engine
