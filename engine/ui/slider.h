// A slider: a value between a minimum and a maximum, set by touching or dragging along the
// node's rectangle (left to right). It shows the value through an optional fill image (its fill
// amount) and an optional handle node (its anchors' x).
//
// Template attributes: min, max, value, wholeNumbers, interactable, fill (name of a node below
// with an Image), handle (name of a node below).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

class Slider final : public Component, public PointerHandler {
public:
    static constexpr std::string_view kTypeName = "Engine.UI.Slider";
    std::string_view TypeName() const override { return kTypeName; }
    Status Configure(AttributeReader& attributes) override;
    void OnStart() override { Refresh(); }

    float Value() const { return _value; }
    // Clamped (and rounded with whole numbers); listeners hear a change.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    void SetRange(float min, float max);
    float NormalizedValue() const { return _max > _min ? (_value - _min) / (_max - _min) : 0.0f; }

    using ChangeHandler = std::function<void(float)>;
    void AddValueChangedListener(ChangeHandler handler) { _handlers.push_back(std::move(handler)); }

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    bool AcceptsPointer() const override { return _interactable && IsActiveAndEnabled(); }
    bool TakesDrag() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override { SetFromPoint(event.position); }
    void OnDrag(const PointerEvent& event) override { SetFromPoint(event.position); }

private:
    float Constrain(float value) const;
    void SetFromPoint(Vec2 canvasPoint);
    void Refresh();

    float _min = 0.0f;
    float _max = 1.0f;
    float _value = 0.0f;
    bool _wholeNumbers = false;
    bool _interactable = true;
    std::string _fillName;
    std::string _handleName;
    std::vector<ChangeHandler> _handlers;
};

}  // namespace engine
