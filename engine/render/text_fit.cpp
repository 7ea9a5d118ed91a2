#include "engine/render/text_fit.h"

#include <algorithm>

#include "engine/render/font_library.h"

namespace engine {

bool BlockFits(const TextBlock& block, TextBox box) {
    const bool fitsWidth = box.width <= 0 || block.width <= box.width;
    const bool fitsHeight = box.height <= 0 || block.lines.size() <= 1 || block.height <= box.height;
    return fitsWidth && fitsHeight;
}

FittedText FitText(FontLibrary& fonts, std::string_view text, TextStyle style, TextBox box,
                   int floorPixelSize) {
    if (style.wrap) style.maxWidth = box.width;
    FittedText fitted{style, LayOutText(fonts, text, style), true};
    if (fonts.Empty() || text.empty() || BlockFits(fitted.block, box)) return fitted;

    const int floor = std::clamp(floorPixelSize, 1, style.pixelSize);
    // Width grows about in proportion to size, so the first guess is close; smaller steps then
    // settle what rounding and line breaks leave.
    int size = style.pixelSize;
    if (box.width > 0 && fitted.block.width > box.width)
        size = std::max(floor, std::min(size - 1, size * box.width / fitted.block.width));
    else
        size = std::max(floor, size - 1);
    for (;; size = std::max(floor, size - 1)) {
        fitted.style.pixelSize = size;
        fitted.block = LayOutText(fonts, text, fitted.style);
        if (BlockFits(fitted.block, box)) return fitted;
        if (size == floor) break;
    }
    if (!style.wrap && box.width > 0) {
        fitted.style.wrap = true;
        fitted.style.maxWidth = box.width;
        fitted.block = LayOutText(fonts, text, fitted.style);
    }
    fitted.fits = BlockFits(fitted.block, box);
    return fitted;
}

}  // namespace engine
