/*
 * Dresses two parts of the play screen: the row of items in use and the pair of clear-all buttons
 * with their count. Bind looks the controls up by name and has to come first, since the other
 * methods work on what it found. DressUsedItems and DressClearAll set the parts up,
 * ShowClearAllCount follows the count during play, and Hide puts both away.
 */
#include "play/item_bar.h"

#include <string>

#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "play/lane_keys.h"
#include "play/play_textures.h"
#include "tables/rows/item_table.h"
#include "tables/table_helper.h"
#include "ui/image_from_texture.h"
#include "ui/ui_base.h"

namespace Framework::UI {

namespace {
constexpr float kItemSlotWidth = 60.0f;
constexpr float kItemButtonsAboveLine = 100.0f;
}  // namespace

void ItemBar::Bind(const UIBase& screen) {
    _objUsedItem = screen.FindControl("UsedItem");
    _imgItemBack = screen.FindControl<engine::Image>("img_back");
    // The slots count from 0 but the control names from 1, so slot 0 is "img_item_1".
    for (std::size_t slot = 0; slot < _imgUsedItem.size(); ++slot)
        _imgUsedItem[slot] = screen.FindControl<engine::Image>("img_item_" + std::to_string(slot + 1));
    _objInGameItem = screen.FindControl("IngameItem");
    _imgInGameItem[0] = screen.FindControl<engine::Image>("img_item_in_1_L");
    _imgInGameItem[1] = screen.FindControl<engine::Image>("img_item_in_1_R");
    _txtInGameItem[0] = screen.FindControl<engine::Text>("txt_item_in_1_L");
    _txtInGameItem[1] = screen.FindControl<engine::Text>("txt_item_in_1_R");
}

void ItemBar::DressUsedItems(const std::vector<int>& items) {
    const std::size_t used = items.size();
    for (std::size_t slot = 0; slot < used && slot < _imgUsedItem.size(); ++slot) {
        const Table::ItemTable* item = Table::TableHelper::GetItemTable(items[slot]);
        // An id without a table row is logged, and the remaining items are still dressed.
        if (!item) {
            engine::LogError("Item Table Not Exist!!! INDEX : " + std::to_string(items[slot]));
            continue;
        }
        SetImageFromTexture(_imgUsedItem[slot].Get(), GetItemTexture(item->m_szIconImg));
    }
    for (std::size_t slot = 0; slot < _imgUsedItem.size(); ++slot) {
        if (engine::Image* image = _imgUsedItem[slot].Get()) image->GetNode().SetActive(slot < used);
    }
    if (engine::Image* back = _imgItemBack.Get()) {
        engine::RectTransform& rect = engine::RectTransform::Of(back->GetNode());
        // Read before the resize, because the shift below needs the old width.
        const engine::Vec2 size = rect.Size();
        const float width = static_cast<float>(used) * kItemSlotWidth;
        rect.SetSize({width, size.y});
        engine::Node& node = back->GetNode();
        // Moves the background by half the width it lost, which keeps the left edge of a centred
        // image in place: from 300 wide to three items at 180, it goes 60 to the left. The shift
        // starts from the current size, so a second call with the same number of items moves
        // nothing.
        node.SetLocalPosition(node.LocalPosition() + engine::Vec2{(size.x - width) * -0.5f, 0.0f});
    }
    if (engine::Node* bar = _objUsedItem.Get()) bar->SetActive(used >= 1);
}

void ItemBar::DressClearAll(int count, const engine::Node* lowestLine) {
    if (count >= 1) {
        const Table::ItemTable* item = Table::TableHelper::GetItemTable(kClearAllItem);
        for (std::size_t side = 0; side < 2; ++side) {
            if (item) SetImageFromTexture(_imgInGameItem[side].Get(), GetItemTexture(item->m_szIconImg));
            if (engine::Text* label = _txtInGameItem[side].Get()) label->SetText(std::to_string(count));
        }
        if (engine::Node* buttons = _objInGameItem.Get(); buttons && lowestLine) {
            // Only the height follows the line: with the lowest line at y = -250 the buttons sit
            // at -150, and x stays. Without a line they remain where they are.
            buttons->SetLocalPosition(
                {buttons->LocalPosition().x, lowestLine->LocalPosition().y + kItemButtonsAboveLine});
        }
    }
    if (engine::Node* buttons = _objInGameItem.Get()) buttons->SetActive(count >= 1);
}

// Hides the buttons at 0 but does not bring them back for a higher count; DressClearAll does that.
void ItemBar::ShowClearAllCount(int count) {
    if (count == 0) {
        if (engine::Node* buttons = _objInGameItem.Get()) buttons->SetActive(false);
    }
    for (const auto& label : _txtInGameItem) {
        if (engine::Text* text = label.Get()) text->SetText(std::to_string(count));
    }
}

bool ItemBar::ClearAllShown() const {
    const engine::Node* buttons = _objInGameItem.Get();
    // Asks for the whole hierarchy, so buttons under a hidden parent count as not shown.
    return buttons && buttons->ActiveInHierarchy();
}

// A point on either side's image is enough, and a side whose image was not found is passed over.
bool ItemBar::IsClearAllAt(engine::Vec2 point) const {
    for (const auto& item : _imgInGameItem) {
        if (engine::Image* image = item.Get(); image && LaneKeys::PointOn(&image->GetNode(), point))
            return true;
    }
    return false;
}

void ItemBar::Hide() {
    for (engine::Node* hidden : {_objUsedItem.Get(), _objInGameItem.Get()}) {
        if (hidden) hidden->SetActive(false);
    }
}

}  // namespace Framework::UI
