#include "engine/render/text_fit.h"

#include <algorithm>
#include <utility>

#include "engine/render/font_library.h"

namespace engine {
namespace {

// Words are measured one by one when lines are filled, and a shaped line can come out a pixel or
// two wider than its words did: such a line is filled again to a width narrower by the excess.
TextBlock LayOut(FontLibrary& fonts, std::string_view text, TextStyle style, int boxWidth) {
    TextBlock block = LayOutText(fonts, text, style);
    for (int attempt = 0; attempt < 3 && style.wrap && boxWidth > 0 && block.width > boxWidth; ++attempt) {
        style.maxWidth -= block.width - boxWidth;
        if (style.maxWidth <= 0) break;
        block = LayOutText(fonts, text, style);
    }
    return block;
}

// The guess may fall short: larger sizes, below the one asked (which did not fit), while they fit.
FittedText GrowWhileFits(FontLibrary& fonts, std::string_view text, FittedText fitted, TextBox box,
                         int askedSize) {
    while (fitted.style.pixelSize + 1 < askedSize) {
        TextStyle larger = fitted.style;
        ++larger.pixelSize;
        TextBlock block = LayOut(fonts, text, larger, box.width);
        if (!BlockFits(block, box)) break;
        fitted.style = larger;
        fitted.block = std::move(block);
    }
    return fitted;
}

}  // namespace

bool BlockFits(const TextBlock& block, TextBox box) {
    const bool fitsWidth = box.width <= 0 || block.width <= box.width;
    const bool fitsHeight = box.height <= 0 || block.lines.size() <= 1 || block.height <= box.height;
    return fitsWidth && fitsHeight;
}

FittedText FitText(FontLibrary& fonts, std::string_view text, TextStyle style, TextBox box,
                   int floorPixelSize) {
    if (style.wrap) style.maxWidth = box.width;
    FittedText fitted{style, LayOut(fonts, text, style, box.width), true};
    if (fonts.Empty() || text.empty() || BlockFits(fitted.block, box)) return fitted;

    const int floor = std::clamp(floorPixelSize, 1, style.pixelSize);
    // Width grows about in proportion to size, so the first guess is close; single steps down or
    // up then settle what rounding, hinting and line breaks leave.
    int size = style.pixelSize;
    if (box.width > 0 && fitted.block.width > box.width)
        size = std::max(floor, std::min(size - 1, size * box.width / fitted.block.width));
    else
        size = std::max(floor, size - 1);
    for (;; size = std::max(floor, size - 1)) {
        fitted.style.pixelSize = size;
        fitted.block = LayOut(fonts, text, fitted.style, box.width);
        if (BlockFits(fitted.block, box))
            return GrowWhileFits(fonts, text, std::move(fitted), box, style.pixelSize);
        if (size == floor) break;
    }
    if (!style.wrap && box.width > 0) {
        fitted.style.wrap = true;
        fitted.style.maxWidth = box.width;
        fitted.block = LayOut(fonts, text, fitted.style, box.width);
    }
    fitted.fits = BlockFits(fitted.block, box);
    return fitted;
}

}  // namespace engine
