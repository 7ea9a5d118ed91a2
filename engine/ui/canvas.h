// A canvas: the root of a group of UI drawn together, in screen space (the reference canvas fitted
// to the window, see engine/render/canvas_mapping.h).
//
// Drawing order: canvases by sorting order, ties in hierarchy order (depth first), and within a
// canvas its nodes in hierarchy order; a canvas inside another canvas is a group of its own.
// Graphics outside any canvas (effects) form one group drawn after every canvas of sorting order
// 0 or below and before every canvas above 0: over the screens (order 0), under the popups
// (orders 10 to 100) and the fade layer (a high order).
//
// Template attribute: sortingOrder (a whole number, default 0).
#pragma once

#include <string_view>

#include "engine/object/component.h"

namespace engine {

class Canvas final : public Component {
public:
    static constexpr std::string_view kTypeName = "Engine.UI.Canvas";
    std::string_view TypeName() const override { return kTypeName; }
    Status Configure(AttributeReader& attributes) override;

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

private:
    int _sortingOrder = 0;
};

}  // namespace engine
