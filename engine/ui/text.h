// A text label: the text and how it looks, drawn in its node's rectangle with the bundled fonts
// (see engine/render/font_library.h), wrapped to the rectangle's width when asked. The label is
// set once and kept until its text, size, weight, wrapping or alignment changes; colour changes
// cost nothing. The change counter lets the renderer see that cheaply. A text too long for its
// rectangle (a translation, say) shrinks to fit it, down to a floor size, and is wrapped there
// (engine/render/text_fit.h).
//
// Animation (engine/animation/animation_target.h): clips set its colour, alpha included; it has
// no sprite, so sprite tracks leave it alone.
//
// Template attributes: text, size (whole canvas units above 0), minsize (the floor; 0 or absent:
// three fifths of the size, at least 14, never above the size), color, align (left|center|right),
// valign (top|middle|bottom; default middle), wrap, bold.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/animation/animation_target.h"
#include "engine/core/color.h"
#include "engine/render/graphic.h"
#include "engine/render/text_align.h"

namespace engine {

class Text final : public Graphic, public AnimationTarget {
public:
    static constexpr std::string_view kTypeName = "Engine.UI.Text";
    static constexpr int kDefaultSize = 24;
    static constexpr float kFloorRatio = 0.6f;
    static constexpr int kSmallestFloor = 14;
    std::string_view TypeName() const override { return kTypeName; }

    // Labels let touches through to what is under them unless told otherwise.
    Text() : Graphic(false) {}
    Status Configure(AttributeReader& attributes) override;
    void Draw(DrawContext& context) override;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    int Size() const { return _size; }
    void SetSize(int size);
    // The smallest size the label shrinks to to fit its rectangle.
    int FloorSize() const;
    Color GetColor() const { return _color; }
    void SetColor(Color color);

    Color AnimatedColor() const override { return _color; }
    void SetAnimatedColor(Color color) override { SetColor(color); }
    void SetAnimatedSprite(std::string_view /*spriteName*/) override {}
    TextAlign Align() const { return _align; }
    void SetAlign(TextAlign align);
    TextVerticalAlign VerticalAlign() const { return _verticalAlign; }
    void SetVerticalAlign(TextVerticalAlign align);
    bool Wrap() const { return _wrap; }
    void SetWrap(bool wrap);
    bool Bold() const { return _bold; }
    void SetBold(bool bold);

    // Grows by one with every change that alters the label.
    std::uint64_t Revision() const { return _revision; }

private:
    template <typename T>
    void Change(T& field, T value);

    std::string _text;
    int _size = kDefaultSize;
    int _minSize = 0;  // 0: the default floor
    Color _color = Color::White();
    TextAlign _align = TextAlign::Left;
    TextVerticalAlign _verticalAlign = TextVerticalAlign::Middle;
    bool _wrap = false;
    bool _bold = false;
    std::uint64_t _revision = 0;
};

}  // namespace engine
