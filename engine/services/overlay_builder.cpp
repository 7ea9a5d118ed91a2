/*
 * Builds small pieces of UI out of nodes and components. The builders go through AddPlaced, which
 * creates a child node and positions it, and then add their own component. A button is a panel
 * with a Button component and a label filling it, and ButtonLabel finds that label again by its
 * node name.
 */
#include "engine/services/overlay_builder.h"

#include "engine/object/node.h"
#include "engine/object/world.h"
#include "engine/render/text_align.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine::overlay {
namespace {

constexpr Color kButtonColor{0.93f, 0.93f, 0.95f, 1.0f};
constexpr Color kButtonTextColor{0.12f, 0.14f, 0.18f, 1.0f};
constexpr int kButtonTextSize = 28;

Node& AddPlaced(Node& parent, std::string name, const OverlayPlace& place) {
    Node& node = *parent.GetWorld().CreateNode(std::move(name), &parent);
    RectTransform& rect = RectTransform::Of(node);
    // Anchors on opposite corners of the parent with a zero size delta make the node follow the
    // parent's size, so the anchor, pivot, position and size in `place` are not read.
    if (place.fill) {
        rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect.SetSizeDelta({});
        return node;
    }
    // With both anchors on one point, the size delta is the node's own size. Anchor and pivot
    // {0.5, 1} with size {1600, 56} hang a strip 1600 wide and 56 high from the middle of the
    // parent's top edge.
    rect.SetAnchors(place.anchor, place.anchor);
    rect.SetPivot(place.pivot);
    rect.SetSizeDelta(place.size);
    rect.SetAnchoredPosition(place.position);
    return node;
}

}  // namespace

Node& AddCanvas(Node& parent, std::string name, int sortingOrder) {
    Node& node = AddPlaced(parent, std::move(name), OverlayPlace::Fill());
    node.AddComponent<Canvas>()->SetSortingOrder(sortingOrder);
    // Lets the owner add the content first; nothing here activates the canvas again.
    node.SetActive(false);
    return node;
}

Node& AddPanel(Node& parent, std::string name, Color color, const OverlayPlace& place) {
    Node& node = AddPlaced(parent, std::move(name), place);
    node.AddComponent<Image>()->SetColor(color);
    return node;
}

Text& AddLabel(Node& parent, std::string name, std::string text, int size, Color color,
               const OverlayPlace& place) {
    Node& node = AddPlaced(parent, std::move(name), place);
    Text& label = *node.AddComponent<Text>();
    label.SetText(std::move(text));
    label.SetSize(size);
    label.SetColor(color);
    label.SetAlign(TextAlign::Center);
    return label;
}

Button& AddButton(Node& parent, std::string name, std::string label, const OverlayPlace& place,
                  std::function<void()> onClick) {
    Node& node = AddPanel(parent, std::move(name), kButtonColor, place);
    Button& button = *node.AddComponent<Button>();
    button.AddClickListener(std::move(onClick));
    // The node name must match the one ButtonLabel looks up.
    AddLabel(node, "txt_label", std::move(label), kButtonTextSize, kButtonTextColor, OverlayPlace::Fill());
    return button;
}

Text& ButtonLabel(Button& button) {
    // Requires a button made by AddButton that still has its label, as both lookups are
    // dereferenced directly.
    return *button.GetNode().FindChild("txt_label")->GetComponent<Text>();
}

}  // namespace engine::overlay
