/*
 * Keeps the open list as a separate node tree that Show builds and Hide destroys; the handle to
 * its root doubles as the open or closed state. A click on a row goes through its relay to Choose,
 * which sets the value, and with it the caption and the change handlers, then hides the list. The
 * value is an index, so it is clamped whenever the options are replaced.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>
#include <memory>

#include "engine/object/attribute_reader.h"
#include "engine/object/node.h"
#include "engine/object/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_layout.h"

namespace engine {
namespace {

constexpr float kTextPadding = 12.0f;

// The list's rows and its backdrop: controls that only run a function when clicked.
class ClickRelay final : public Component, public PointerHandler {
public:
    std::string_view TypeName() const override { return "Engine.UI.DropdownRow"; }
    explicit ClickRelay(std::function<void()> onClick) : _onClick(std::move(onClick)) {}
    void OnPointerClick(const PointerEvent&) override { _onClick(); }

private:
    std::function<void()> _onClick;
};

// An image set up as a template would set it up, so sprite paths and borders read the same way.
Image* AddImage(Node& node, const std::string& sprite, const std::string& border, Color colour) {
    // Configure must run before the node takes the image, because Image::OnCreate loads the
    // texture from the path that Configure stored.
    auto image = std::make_unique<Image>();
    std::vector<AttributeEntry> settings;
    if (!sprite.empty()) settings.push_back({"sprite", sprite});
    if (!sprite.empty() && !border.empty()) settings.push_back({"border", border});
    AttributeReader reader("", "<Image>", std::move(settings));
    (void)image->Configure(reader);  // a bad border only loses the slicing
    image->SetColor(colour);
    return static_cast<Image*>(node.AddComponent(std::move(image)));
}

// The search starts at the node itself, so the nearest canvas decides: on a canvas of order 5 the
// list gets 6.
int CanvasOrderAbove(const Node& node) {
    for (const Node* above = &node; above; above = above->Parent()) {
        if (const Canvas* canvas = above->GetComponent<Canvas>()) return canvas->SortingOrder();
    }
    return 0;
}

}  // namespace

Status Dropdown::Configure(AttributeReader& attributes) {
    // The braces run every read, in order, before the loop tests the first status; the earliest
    // failure is returned, with later attributes already read.
    for (Status read :
         {attributes.Read("value", _value), attributes.Read("caption", _captionName),
          attributes.Read("interactable", _interactable), attributes.Read("itemHeight", _look.itemHeight),
          attributes.Read("textSize", _look.textSize), attributes.Read("textColor", _look.textColor),
          attributes.Read("listColor", _look.listColor),
          attributes.Read("selectedColor", _look.selectedColor),
          attributes.Read("listSprite", _look.listSprite), attributes.Read("listBorder", _look.listBorder),
          attributes.Read("itemSprite", _look.itemSprite), attributes.Read("itemBorder", _look.itemBorder)}) {
        if (!read) return read;
    }
    _options.clear();
    for (AttributeReader& option : attributes.Children()) {
        if (option.Element() != "<Option>")
            return option.ErrorAt("", "<Dropdown> takes only <Option> elements");
        std::string text;
        if (Status read = option.Read("text", text); !read) return read;
        if (Status complete = option.CheckAllRead(); !complete) return complete;
        _options.push_back(std::move(text));
    }
    if (_look.itemHeight <= 0.0f)
        return attributes.ErrorAt("itemHeight", "the itemHeight of <Dropdown> must be above 0");
    if (_look.textSize <= 0)
        return attributes.ErrorAt("textSize", "the textSize of <Dropdown> must be above 0");
    // Has to follow the options, which bound the index. The inner max stops the upper bound
    // falling to -1: three options turn 7 into 2, none turn it into 0.
    _value = std::clamp(_value, 0, std::max(0, static_cast<int>(_options.size()) - 1));
    return Status::Success();
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    _options = std::move(options);
    _value = std::clamp(_value, 0, std::max(0, static_cast<int>(_options.size()) - 1));
    RefreshCaption();
}

void Dropdown::AddOption(std::string option) {
    _options.push_back(std::move(option));
    RefreshCaption();
}

void Dropdown::SetValueWithoutNotify(int value) {
    _value = std::clamp(value, 0, std::max(0, static_cast<int>(_options.size()) - 1));
    RefreshCaption();
}

void Dropdown::SetValue(int value) {
    const int before = _value;
    SetValueWithoutNotify(value);
    // Compared after clamping: with three options and value 2, asking for 9 lands on 2 again and
    // no handler runs.
    if (_value == before) return;
    // A copy, because a handler may add a listener and so reallocate _handlers during the loop.
    const std::vector<ChangeHandler> handlers = _handlers;
    for (const ChangeHandler& handler : handlers) handler(_value);
}

void Dropdown::RefreshCaption() {
    Node* holder = _captionName.empty() ? &GetNode() : GetNode().FindInSubtree(_captionName);
    Text* caption = holder ? holder->GetComponentInSubtree<Text>() : nullptr;
    if (!caption) return;
    // With no options, value 0 is not below size 0, so the caption is emptied and nothing is
    // indexed.
    caption->SetText(_value < static_cast<int>(_options.size()) ? _options[static_cast<std::size_t>(_value)]
                                                                : "");
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (IsShown()) {
        Hide();
    } else {
        Show();
    }
}

void Dropdown::Show() {
    if (IsShown() || _options.empty()) return;
    World& world = GetWorld();
    const Rect bounds = LayoutOf(GetNode()).CanvasBounds();
    const float height = _look.itemHeight * static_cast<float>(_options.size());
    const Rect screen = ScreenLayout().rect;
    // Below wins if the list fits there or has at least as much room as above. On a screen from 0
    // to 1000, five rows of 56 need 280; a dropdown from 100 to 150 has 100 below and 850 above,
    // so its list opens upwards.
    const bool below =
        bounds.y - height >= screen.y || bounds.y - screen.y >= screen.y + screen.height - bounds.Max().y;

    Node* root = world.CreateNode(GetNode().Name() + " List");
    root->AddComponent<Canvas>()->SetSortingOrder(CanvasOrderAbove(GetNode()) + 1);
    Node* blocker = world.CreateNode("Blocker", root);
    AddImage(*blocker, "", "", Color{0.0f, 0.0f, 0.0f, 0.0f});
    // The captured pointer stays valid because OnDestroy calls Hide, taking the list down with the
    // dropdown.
    blocker->AddComponent<ClickRelay>([this] { Hide(); });

    Node* panel = world.CreateNode("Panel", root);
    RectTransform& panelRect = RectTransform::Of(*panel);
    panelRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    panelRect.SetSizeDelta({bounds.width, height});
    panel->SetLocalPosition(
        {bounds.Center().x, below ? bounds.y - height * 0.5f : bounds.Max().y + height * 0.5f});
    AddImage(*panel, _look.listSprite, _look.listBorder, _look.listColor);
    for (int i = 0; i < static_cast<int>(_options.size()); ++i) BuildRow(*panel, i);
    _list = root;
}

void Dropdown::BuildRow(Node& panel, int index) {
    World& world = GetWorld();
    Node* row = world.CreateNode("Item " + std::to_string(index), &panel);
    RectTransform& rect = RectTransform::Of(*row);
    // Spans the panel's top edge and hangs from its own top, so with 56-high rows row 2 sits at
    // -112.
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({0.0f, _look.itemHeight});
    row->SetLocalPosition({0.0f, -_look.itemHeight * static_cast<float>(index)});
    const bool chosen = index == _value;
    // Unchosen rows get an image too, with alpha 0, so the row itself has a graphic under the
    // pointer.
    AddImage(*row, chosen ? _look.itemSprite : "", _look.itemBorder,
             chosen ? _look.selectedColor : Color{1.0f, 1.0f, 1.0f, 0.0f});
    row->AddComponent<ClickRelay>([this, index] { Choose(index); });

    Node* label = world.CreateNode("Label", row);
    RectTransform::Of(*label).SetSizeDelta({-2.0f * kTextPadding, 0.0f});
    Text* text = label->AddComponent<Text>();
    text->SetText(_options[static_cast<std::size_t>(index)]);
    text->SetSize(_look.textSize);
    text->SetColor(_look.textColor);
}

void Dropdown::Choose(int index) {
    // The value changes first, so handlers run while the list is still open; picking the current
    // option just closes it.
    SetValue(index);
    Hide();
}

void Dropdown::Hide() {
    if (Node* list = _list.Get()) GetWorld().Destroy(*list);
    _list.Reset();
}

}  // namespace engine
