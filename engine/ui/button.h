// A button: runs its click handlers when a touch that began on it ends on it (the topmost control
// under both points). While pressed, the image on its node takes the pressed tint (and the
// pressed sprite, if given); while not interactable, the disabled tint, and touches on it do
// nothing (nor reach what is behind it). Its touch area is the raycast targets of its node and
// of the nodes below it (an Image, usually).
//
// Template attributes: interactable, pressedColor, disabledColor, pressedSprite (a texture below
// Textures/).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/object/component.h"
#include "engine/render/sprite.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

class Image;

class Button final : public Component, public PointerHandler {
public:
    static constexpr std::string_view kTypeName = "Engine.UI.Button";
    std::string_view TypeName() const override { return kTypeName; }
    Status Configure(AttributeReader& attributes) override;
    void OnCreate() override;
    void OnStart() override { ShowState(); }
    void OnDestroy() override;

    using ClickHandler = std::function<void()>;
    void AddClickListener(ClickHandler handler) { _handlers.push_back(std::move(handler)); }
    void RemoveAllClickListeners() { _handlers.clear(); }
    std::size_t ClickListenerCount() const { return _handlers.size(); }
    // Runs the handlers as a click does (nothing while not interactable).
    void Click();

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    bool Pressed() const { return _pressed; }

    bool AcceptsPointer() const override { return _interactable && IsActiveAndEnabled(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void ShowState();
    Image* TargetImage() const;

    std::vector<ClickHandler> _handlers;
    Color _pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color _disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    std::string _pressedSpritePath;
    Sprite _pressedSprite;
    bool _interactable = true;
    bool _pressed = false;
};

}  // namespace engine
