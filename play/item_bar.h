// Framework::UI::ItemBar: the items of the play: the bar of the items chosen before the stage and
// the two clear-all buttons with the count the player owns. It owns their controls; the play
// screen decides what a clear-all does.
#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"
#include "engine/object/handle.h"
#include "engine/ui/image.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace Framework::UI {

class UIBase;

class ItemBar {
public:
    static constexpr int kClearAllItem = 2;

    // Finds the items' controls in the screen's template.
    void Bind(const UIBase& screen);
    // The bar shows the icons of `items`, as wide as they need, and hides when there is none.
    void DressUsedItems(const std::vector<int>& items);
    // The clear-all buttons show while the player owns `count` of them, above `lowestLine`.
    void DressClearAll(int count, const engine::Node* lowestLine);
    // The count left after a use; none left hides the buttons.
    void ShowClearAllCount(int count);
    bool ClearAllShown() const;
    // Whether a screen point is on a clear-all button.
    bool IsClearAllAt(engine::Vec2 point) const;
    // Burning mode hides the whole bar.
    void Hide();

private:
    engine::Handle<engine::Node> _objUsedItem;
    engine::Handle<engine::Image> _imgItemBack;
    std::array<engine::Handle<engine::Image>, 3> _imgUsedItem;
    engine::Handle<engine::Node> _objInGameItem;
    std::array<engine::Handle<engine::Image>, 2> _imgInGameItem;
    std::array<engine::Handle<engine::Text>, 2> _txtInGameItem;
};

}  // namespace Framework::UI
