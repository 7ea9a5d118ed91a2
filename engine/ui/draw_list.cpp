/*
 * Walks the active nodes depth first, gathers their graphics into one group per canvas plus one
 * for graphics outside any, and joins the groups by key into a single list, drawn first to last.
 * HitTest reads the same list backwards, so it answers for the latest Collect. Items point to the
 * graphics themselves, and the next Collect overwrites the list.
 */
#include "engine/ui/draw_list.h"

#include <algorithm>
#include <numeric>
#include <typeinfo>

#include "engine/object/world.h"
#include "engine/render/graphic.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"

namespace engine {

std::span<const DrawItem> DrawList::Collect(const World& world) {
    // Groups and their item lists are emptied, not freed: a steady scene collects without allocating.
    for (std::size_t i = 0; i < _groupCount; ++i) _groups[i].items.clear();
    _groupCount = 0;
    _items.clear();
    _freeGroup = -1;
    for (std::size_t i = 0; i < world.RootCount(); ++i)
        Visit(world.Root(i), ScreenLayout(), -1, std::nullopt, false);
    _order.resize(_groupCount);
    std::iota(_order.begin(), _order.end(), std::size_t{0});
    // Ties keep hierarchy order; std::sort with the index as tie-break needs no scratch buffer.
    std::sort(_order.begin(), _order.end(), [this](std::size_t a, std::size_t b) {
        // Groups are numbered as Visit meets them, so the lower index is the earlier canvas.
        return _groups[a].key != _groups[b].key ? _groups[a].key < _groups[b].key : a < b;
    });
    for (std::size_t index : _order)
        _items.insert(_items.end(), _groups[index].items.begin(), _groups[index].items.end());
    return _items;
}

// Takes an emptied slot before adding one. Callers keep the index, not a reference, because
// growing the vector can move the groups.
int DrawList::AddGroup(std::int64_t key) {
    if (_groupCount == _groups.size()) _groups.emplace_back();
    _groups[_groupCount].key = key;
    return static_cast<int>(_groupCount++);
}

int DrawList::FreeGroup() {
    // Canvas keys are twice the sorting order, hence even: order 0 gives 0 and order 1 gives 2.
    // Key 1 falls between them.
    if (_freeGroup < 0) _freeGroup = AddGroup(1);
    return _freeGroup;
}

void DrawList::Visit(const Node& node, const NodeLayout& parent, int group, const std::optional<Rect>& clip,
                     bool insideCanvas) {
    if (!node.ActiveSelf()) return;
    const Canvas* canvas = nullptr;
    const RectTransform* rect = nullptr;
    const ScrollView* scroll = nullptr;
    std::uint8_t kinds = 0;
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        const Component& component = node.ComponentAt(i);
        const std::uint8_t kind = KindOf(component);
        kinds |= kind;
        if (!canvas && kind == kCanvas) canvas = static_cast<const Canvas*>(&component);
        if (!rect && kind == kRect) rect = static_cast<const RectTransform*>(&component);
        if (!scroll && kind == kScroll) scroll = static_cast<const ScrollView*>(&component);
    }
    if (canvas && !canvas->Enabled()) return;  // a switched-off canvas hides what it holds
    // An outermost canvas starts from the screen whatever its parent's layout; a nested one is
    // placed like any other child.
    const NodeLayout layout = canvas && !insideCanvas ? ScreenLayout() : ChildLayout(parent, node, rect);
    // Widened before doubling, so large orders cannot overflow. The group is a by-value parameter,
    // so siblings of this node stay in the parent's group.
    if (canvas) group = AddGroup(2 * static_cast<std::int64_t>(canvas->SortingOrder()));
    // The mask spares nodes without graphics this second pass.
    for (std::size_t i = 0; (kinds & kGraphic) != 0 && i < node.ComponentCount(); ++i) {
        Component& component = node.ComponentAt(i);
        if (KindOf(component) != kGraphic) continue;
        auto* graphic = static_cast<Graphic*>(&component);
        if (!graphic->Enabled()) continue;
        if (group < 0) group = FreeGroup();
        _groups[static_cast<std::size_t>(group)].items.push_back({graphic, layout, clip});
    }
    std::optional<Rect> childClip = clip;
    if (scroll && scroll->Enabled()) {
        const Rect bounds = layout.CanvasBounds();
        // Clips only the children; the scroll view's own graphics keep the outer clip. Nested
        // views narrow it: spans 0 to 100 and 50 to 150 leave 50 to 100.
        childClip = clip ? Intersect(*clip, bounds) : bounds;
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        Visit(node.Child(i), layout, group, childClip, insideCanvas || canvas != nullptr);
    }
}

// Remembers the answer per type, so the dynamic_cast is needed only when a type is first met.
std::uint8_t DrawList::KindOf(const Component& component) {
    const std::type_info& type = typeid(component);
    for (const TypeKind& known : _kinds) {
        if (known.type == &type) return known.kind;
    }
    // Canvases, rectangles and scroll views by exact type (none of them is derived from).
    const std::uint8_t kind = type == typeid(Canvas)                                ? kCanvas
                              : type == typeid(RectTransform)                       ? kRect
                              : type == typeid(ScrollView)                          ? kScroll
                              : dynamic_cast<const Graphic*>(&component) != nullptr ? kGraphic
                                                                                    : kOther;
    _kinds.push_back({&type, kind});
    return kind;
}

const DrawItem* DrawList::HitTest(Vec2 canvasPoint) const {
    // What is drawn last lies on top, so the first match from the end is the topmost. A point
    // outside an item's clip passes through to what is below.
    for (auto it = _items.rbegin(); it != _items.rend(); ++it) {
        if (!it->graphic->RaycastTarget()) continue;
        if (it->clip && !it->clip->Contains(canvasPoint)) continue;
        if (it->layout.Contains(canvasPoint)) return &*it;
    }
    return nullptr;
}

}  // namespace engine
