/*
 * Describes a label to the label cache and draws the raster it gets back. Setters go through
 * Change, which raises the revision only when a field really differs, and Draw passes that
 * revision along with the component's id in its request. Text is requested in output pixels, then
 * placed and drawn in canvas units, so the painter's scale is multiplied in on the way out and
 * divided out on the way back.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/object/attribute_reader.h"
#include "engine/render/label_cache.h"
#include "engine/render/painter.h"

namespace engine {

// Setting a field to the value it already has leaves the revision alone, so callers may set the
// same text every frame without marking the label as changed.
template <typename T>
void Text::Change(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    ++_revision;
}

Status Text::Configure(AttributeReader& attributes) {
    // The size is read into a local, so a size of 0 or below is reported without ever reaching the
    // field.
    int size = _size;
    // All the reads run while the list is built, before the loop looks at any of them; the first
    // failure in list order is returned, and attributes that did read stay set.
    for (Status read :
         {attributes.Read("text", _text), attributes.Read("size", size), attributes.Read("minsize", _minSize),
          attributes.Read("color", _color), attributes.Read("wrap", _wrap), attributes.Read("bold", _bold),
          attributes.ReadChoice(
              "align", _align,
              {{"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}}),
          attributes.ReadChoice("valign", _verticalAlign,
                                {{"top", TextVerticalAlign::Top},
                                 {"middle", TextVerticalAlign::Middle},
                                 {"bottom", TextVerticalAlign::Bottom}})}) {
        if (!read) return read;
    }
    if (size <= 0)
        return attributes.ErrorAt("size", "the size of <Text> must be above 0, not " + std::to_string(size));
    if (_minSize < 0)
        return attributes.ErrorAt(
            "minsize",
            "the minsize of <Text> must be 0 (the default floor) or above, not " + std::to_string(_minSize));
    _size = size;
    return Status::Success();
}

void Text::SetText(std::string text) {
    Change(_text, std::move(text));
}
void Text::SetSize(int size) {
    // A size of 0 or below falls back to the current one, which makes the call do nothing.
    Change(_size, size > 0 ? size : _size);
}
// Without a minsize, size 40 gives 24, size 20 gives 14 because 12 is under the smallest floor,
// and size 10 gives 10. The outer minimum keeps the floor from exceeding the size, also for an
// explicit minsize.
int Text::FloorSize() const {
    if (_minSize > 0) return std::min(_minSize, _size);
    return std::min(_size, std::max(kSmallestFloor,
                                    static_cast<int>(std::lround(static_cast<float>(_size) * kFloorRatio))));
}
void Text::SetColor(Color color) {
    Change(_color, color);
}
void Text::SetAlign(TextAlign align) {
    Change(_align, align);
}
void Text::SetVerticalAlign(TextVerticalAlign align) {
    Change(_verticalAlign, align);
}
void Text::SetWrap(bool wrap) {
    Change(_wrap, wrap);
}
void Text::SetBold(bool bold) {
    Change(_bold, bold);
}

void Text::Draw(DrawContext& context) {
    if (_text.empty()) return;
    // Set at the output's resolution, so text stays sharp in any window.
    const float scale = context.painter.Mapping().Scale();
    const Rect& box = context.rect;
    // At least one pixel, so a tiny scale cannot ask for a font size of zero.
    const auto pixels = [scale](float units) {
        return std::max(1, static_cast<int>(std::lround(units * scale)));
    };
    const LabelRequest request{
        Id(),
        _revision,
        _text,
        pixels(static_cast<float>(_size)),
        pixels(static_cast<float>(FloorSize())),
        _bold,
        _wrap,
        {static_cast<int>(std::lround(box.width * scale)), static_cast<int>(std::lround(box.height * scale))},
        _align};
    const LabelRaster& raster = context.labels.Get(request, context.frame);
    if (!raster.texture) return;
    // Back to canvas units: at a scale of 1.5, a raster 90 pixels wide takes up 60 units. In a box
    // 200 wide starting at 0 it then sits at x 0, 70 or 140 for left, centre or right.
    const float width = static_cast<float>(raster.width) / scale;
    const float height = static_cast<float>(raster.height) / scale;
    const float x = _align == TextAlign::Left    ? box.x
                    : _align == TextAlign::Right ? box.x + box.width - width
                                                 : box.x + (box.width - width) * 0.5f;
    // With y up, top alignment puts the raster's lower edge one raster height below the box's
    // upper edge.
    const float y = _verticalAlign == TextVerticalAlign::Top      ? box.y + box.height - height
                    : _verticalAlign == TextVerticalAlign::Bottom ? box.y
                                                                  : box.y + (box.height - height) * 0.5f;
    context.painter.DrawRaster(raster, context.toCanvas, {x, y, width, height}, _color);
}

}  // namespace engine
