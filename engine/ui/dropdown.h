// A drop-down list: shows the chosen option in its caption label; a click opens the list of
// options below it (above, when there is no room below) on a canvas of its own over the
// dropdown's, and a click on an option chooses it and closes the list (a click elsewhere closes
// it too). Listeners hear each change of the value.
//
// Template attributes: value (the chosen option's index), caption (the name of the node below
// whose Text shows the option; default: the first Text below), interactable, itemHeight (default
// 56), textSize (default 26), textColor, listColor, selectedColor, listSprite and itemSprite
// (textures below Textures/, for the list's background and the chosen row; with listBorder and
// itemBorder for 9-slicing them). The options are nested elements: <Option text="English"/>.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/object/node.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

class Dropdown final : public Component, public PointerHandler {
public:
    static constexpr std::string_view kTypeName = "Engine.UI.Dropdown";
    std::string_view TypeName() const override { return kTypeName; }
    Status Configure(AttributeReader& attributes) override;
    void OnStart() override { RefreshCaption(); }
    void OnDestroy() override { Hide(); }

    const std::vector<std::string>& Options() const { return _options; }
    void SetOptions(std::vector<std::string> options);
    void AddOption(std::string option);
    void ClearOptions() { SetOptions({}); }

    int Value() const { return _value; }
    // Clamped to the options; listeners hear a change.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);

    using ChangeHandler = std::function<void(int)>;
    void AddValueChangedListener(ChangeHandler handler) { _handlers.push_back(std::move(handler)); }

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    bool IsShown() const { return static_cast<bool>(_list); }
    void Show();
    void Hide();
    // The list's node while shown (its rows are named "Item 0", "Item 1", ...).
    Node* ListNode() const { return _list.Get(); }

    bool AcceptsPointer() const override { return _interactable && IsActiveAndEnabled(); }
    void OnPointerClick(const PointerEvent& event) override;

private:
    struct Look {
        float itemHeight = 56.0f;
        int textSize = 26;
        Color textColor = Color::Black();
        Color listColor = Color::White();
        Color selectedColor{0.85f, 0.9f, 1.0f, 1.0f};
        std::string listSprite;
        std::string listBorder;
        std::string itemSprite;
        std::string itemBorder;
    };
    void RefreshCaption();
    void Choose(int index);
    void BuildRow(Node& panel, int index);

    std::vector<std::string> _options;
    int _value = 0;
    bool _interactable = true;
    std::string _captionName;
    Look _look;
    std::vector<ChangeHandler> _handlers;
    Handle<Node> _list;
};

}  // namespace engine
