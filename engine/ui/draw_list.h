// The scene's graphics in drawing order, back to front, each with its layout and clipping (see
// engine/ui/canvas.h for the order): the renderer's draw order. Built fresh for each frame and for
// hit tests (into the same buffers, so a steady scene allocates nothing); only active nodes and
// enabled components take part.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <typeinfo>
#include <vector>

#include "engine/render/draw_order.h"
#include "engine/render/rect.h"
#include "engine/ui/ui_layout.h"

namespace engine {

class Component;
class World;

class DrawList final : public DrawOrder {
public:
    std::span<const DrawItem> Collect(const World& world) override;
    std::span<const DrawItem> Items() const { return _items; }
    // The frontmost raycast target under a canvas point, or null.
    const DrawItem* HitTest(Vec2 canvasPoint) const;

private:
    struct Group {
        std::int64_t key = 0;  // twice the sorting order; the group outside canvases is 1
        std::vector<DrawItem> items;
    };
    void Visit(const Node& node, const NodeLayout& parent, int group, const std::optional<Rect>& clip,
               bool insideCanvas);
    int AddGroup(std::int64_t key);
    int FreeGroup();
    // What a component of this exact type is to the draw list, learned once per type (a cast
    // per component and frame costs more than the rest of the walk).
    enum Kind : std::uint8_t { kOther = 0, kCanvas = 1, kRect = 2, kScroll = 4, kGraphic = 8 };
    std::uint8_t KindOf(const Component& component);
    struct TypeKind {
        const std::type_info* type;
        std::uint8_t kind;
    };
    std::vector<TypeKind> _kinds;

    std::vector<Group>
        _groups;  // in hierarchy order of their canvases; the first _groupCount are this frame's
    std::size_t _groupCount = 0;
    int _freeGroup = -1;
    std::vector<std::size_t> _order;
    std::vector<DrawItem> _items;
};

}  // namespace engine
