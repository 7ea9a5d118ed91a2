/*
 * Keeps a number within a range and mirrors it in a fill image and a handle. A touch or drag
 * becomes a fraction of the node's width, then a value, and goes through SetValue, which
 * constrains it, refreshes the visuals and tells the listeners. Configure sets the value without
 * touching the visuals; OnStart brings them in line.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/object/attribute_reader.h"
#include "engine/object/node.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_layout.h"

namespace engine {

Status Slider::Configure(AttributeReader& attributes) {
    for (Status read :
         {attributes.Read("min", _min), attributes.Read("max", _max), attributes.Read("value", _value),
          attributes.Read("wholeNumbers", _wholeNumbers), attributes.Read("interactable", _interactable),
          attributes.Read("fill", _fillName), attributes.Read("handle", _handleName)}) {
        if (!read) return read;
    }
    // Checked before Constrain, because std::clamp needs its lower bound not to exceed its upper
    // one.
    if (_max < _min) return attributes.ErrorAt("max", "the max of <Slider> is below its min");
    _value = Constrain(_value);
    return Status::Success();
}

float Slider::Constrain(float value) const {
    value = std::clamp(value, _min, _max);
    return _wholeNumbers ? std::round(value) : value;
}

void Slider::SetValueWithoutNotify(float value) {
    _value = Constrain(value);
    Refresh();
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    // Compared after constraining, so with whole numbers a move from 3 to 3.2 notifies nobody.
    if (_value == before) return;
    // Iterates over a copy, so a handler may add listeners without invalidating the loop; they are
    // first called at the next change.
    const std::vector<ChangeHandler> handlers = _handlers;
    for (const ChangeHandler& handler : handlers) handler(_value);
}

// Accepts the bounds in either order. The value may move to fit the new range, but listeners are
// not told.
void Slider::SetRange(float min, float max) {
    _min = std::min(min, max);
    _max = std::max(min, max);
    SetValueWithoutNotify(_value);
}

void Slider::SetFromPoint(Vec2 canvasPoint) {
    const NodeLayout layout = LayoutOf(GetNode());
    if (layout.rect.width <= 0.0f) return;
    const Vec2 local = layout.toCanvas.Inverse().Apply(canvasPoint);
    // With a rectangle from -100 to 100, a local x of 50 gives 0.75, which is 7.5 in a range of 0
    // to 10, or 8 with whole numbers. Points beyond the ends give the end values.
    const float t = std::clamp((local.x - layout.rect.x) / layout.rect.width, 0.0f, 1.0f);
    SetValue(_min + (_max - _min) * t);
}

void Slider::Refresh() {
    const float t = NormalizedValue();
    if (!_fillName.empty()) {
        if (Node* fill = GetNode().FindInSubtree(_fillName)) {
            if (Image* image = fill->GetComponent<Image>()) image->SetFillAmount(t);
        }
    }
    if (!_handleName.empty()) {
        if (Node* handle = GetNode().FindInSubtree(_handleName)) {
            RectTransform& rect = RectTransform::Of(*handle);
            // Both x anchors meet at the fraction, so the handle follows its parent's width
            // without being stretched by it; the y anchors are kept.
            rect.SetAnchors({t, rect.AnchorMin().y}, {t, rect.AnchorMax().y});
        }
    }
}

}  // namespace engine
