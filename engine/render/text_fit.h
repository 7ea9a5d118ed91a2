// Fitting a label to its box: the largest pixel size, from the label's own down to its floor, at
// which the text fits the box's width (and, once it takes several lines, its height); at the floor
// a label that still does not fit is wrapped to the box's width. A single line sits centred on its
// box whatever the font's line spacing, so one line never overflows by height alone.
#pragma once

#include <string_view>

#include "engine/render/text_layout.h"

namespace engine {

class FontLibrary;

struct TextBox {
    int width = 0;   // pixels; 0 or less: no limit
    int height = 0;  // pixels; 0 or less: no limit
};

struct FittedText {
    TextStyle style;  // the size and wrapping the text is set with
    TextBlock block;
    bool fits = true;  // false: even the floor size, wrapped, passes the box
};

// `style` is the label as asked (its size, weight and whether it wraps); `floorPixelSize` is the
// smallest size it may shrink to. With no fonts at all nothing is measured and the style stays.
FittedText FitText(FontLibrary& fonts, std::string_view text, TextStyle style, TextBox box,
                   int floorPixelSize);

// Whether a laid-out block fits a box by the rule above.
bool BlockFits(const TextBlock& block, TextBox box);

}  // namespace engine
