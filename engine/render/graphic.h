// A component that draws: images, labels, and whatever other modules add (particles, say).
//
// The renderer walks the scene in drawing order (see engine/render/draw_order.h) and calls Draw on
// every enabled graphic of an active node, with the node's placement on the canvas and its rectangle.
#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/render/rect.h"

namespace engine {

class Painter;
class LabelCache;

struct DrawContext {
    Painter& painter;
    LabelCache& labels;
    Affine2D toCanvas;  // the node's local space to canvas units
    Rect rect;          // the node's rectangle in its local space
    std::uint64_t frame = 0;
};

class Graphic : public Component {
public:
    virtual void Draw(DrawContext& context) = 0;

    // Whether a touch on this graphic stops here (and goes to the controls on its node or above).
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

protected:
    explicit Graphic(bool raycastTarget = true) : _raycastTarget(raycastTarget) {}

private:
    bool _raycastTarget;
};

}  // namespace engine
