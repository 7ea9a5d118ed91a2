// The scene's graphics in drawing order, back to front, each with its layout and clipping. The
// renderer draws what its draw order collects each frame; the UI module's DrawList is the one that
// knows canvases and scroll views (engine/ui/draw_list.h), so the renderer needs no UI.
#pragma once

#include <optional>
#include <span>

#include "engine/render/node_layout.h"
#include "engine/render/rect.h"

namespace engine {

class Graphic;
class World;

struct DrawItem {
    Graphic* graphic = nullptr;
    NodeLayout layout;
    std::optional<Rect> clip;  // canvas units; set below a scroll view
};

class DrawOrder {
public:
    virtual ~DrawOrder() = default;
    // This frame's items; valid until the next Collect.
    virtual std::span<const DrawItem> Collect(const World& world) = 0;
};

}  // namespace engine
