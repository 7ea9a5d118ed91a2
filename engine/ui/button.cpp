/*
 * Turns pointer events into a pressed flag and click handler calls, and shows the state on the
 * image of the same node. Changes of state end in ShowState, which works out tint and sprite
 * afresh from the flags.
 */
#include "engine/ui/button.h"

#include "engine/core/log.h"
#include "engine/object/attribute_reader.h"
#include "engine/object/node.h"
#include "engine/object/world.h"
#include "engine/ui/image.h"

namespace engine {

Status Button::Configure(AttributeReader& attributes) {
    // All four attributes are read before the first check, so a failure does not keep the others
    // from being applied; the first failure in this order is returned.
    for (Status read :
         {attributes.Read("interactable", _interactable), attributes.Read("pressedColor", _pressedColor),
          attributes.Read("disabledColor", _disabledColor),
          attributes.Read("pressedSprite", _pressedSpritePath)}) {
        if (!read) return read;
    }
    return Status::Success();
}

void Button::OnCreate() {
    if (!_pressedSpritePath.empty()) {
        if (ResourceLoader* resources = GetWorld().GetServices().resources) {
            auto texture = Texture::Load(*resources, std::string(Image::kTextureFolder) + _pressedSpritePath);
            if (texture) {
                _pressedSprite = Sprite::Whole(std::move(texture).Value());
            } else {
                // A missing texture is only logged; the button then shows a press by tint alone.
                LogError("FAILED Button pressed sprite: " + texture.GetError().Describe());
            }
        }
    }
    ShowState();
}

void Button::OnDestroy() {
    // The image may still point at the sprite held in this button, which is about to go.
    if (Image* image = TargetImage()) image->SetOverrideSprite(nullptr);
}

Image* Button::TargetImage() const {
    return GetNode().GetComponent<Image>();
}

void Button::ShowState() {
    Image* image = TargetImage();
    if (!image) return;
    // Disabled wins over pressed.
    image->SetTint(!_interactable ? _disabledColor : _pressed ? _pressedColor : Color::White());
    if (_pressedSprite) {
        // The pressed picture keeps the normal sprite's pivot and border, so a 9-slice stays one.
        const Sprite& normal = image->GetSprite();
        // Copied each time, as the image's normal sprite may have changed since.
        _pressedSprite.pivot = normal.pivot;
        _pressedSprite.border = normal.border;
    }
    image->SetOverrideSprite(_pressed && _pressedSprite ? &_pressedSprite : nullptr);
}

void Button::SetInteractable(bool interactable) {
    _interactable = interactable;
    // Otherwise the button would still look pressed when enabled again.
    if (!interactable) _pressed = false;
    ShowState();
}

void Button::Click() {
    if (!_interactable) return;
    // A handler may add or remove handlers; this click runs the ones there were.
    const std::vector<ClickHandler> handlers = _handlers;
    for (const ClickHandler& handler : handlers) handler();
}

void Button::OnPointerDown(const PointerEvent&) {
    _pressed = true;
    ShowState();
}

void Button::OnPointerUp(const PointerEvent&) {
    _pressed = false;
    ShowState();
}

void Button::OnPointerClick(const PointerEvent&) {
    Click();
}

}  // namespace engine
