/*
 * Renders text as hollow white boxes, one for each character that is not a space, tab or newline,
 * so it needs no font. The pixel size gives the cell measures, the text is split into lines of
 * equal cells, and the bitmap is made just wide enough for the longest line before the boxes are
 * drawn into it.
 */
#include "engine/render/box_text.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

struct BoxLine {
    std::vector<bool> boxes;  // per character: a box, or a space
    int width = 0;
};

struct BoxMetrics {
    int advance, boxWidth, boxHeight, lineHeight, stroke;
};

// Sizes below 4 count as 4, and no measure falls below 1. Size 20 gives advance 12, a box of 10 by
// 14, line height 24 and stroke 2.
BoxMetrics MetricsFor(int pixelSize) {
    const float size = static_cast<float>(std::max(pixelSize, 4));
    auto scaled = [size](float share) { return std::max(1, static_cast<int>(std::lround(size * share))); };
    return {scaled(0.6f), scaled(0.5f), scaled(0.7f), scaled(1.2f), scaled(1.0f / 12.0f)};
}

// In UTF-8 every byte of a character after its first has the form 10xxxxxx; skipping those leaves
// one box per code point.
bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::vector<BoxLine> Lines(std::string_view utf8, const TextStyle& style, const BoxMetrics& metrics) {
    std::vector<BoxLine> lines(1);
    for (char c : utf8) {
        if (IsContinuationByte(c)) continue;
        if (c == '\n') {
            lines.emplace_back();
            continue;
        }
        // Wraps between any two characters, not at words: with advance 12 and maxWidth 30 a line
        // takes two. The check for an empty line lets each line hold at least one character,
        // however small maxWidth is.
        if (style.wrap && style.maxWidth > 0 && !lines.back().boxes.empty() &&
            lines.back().width + metrics.advance > style.maxWidth) {
            lines.emplace_back();
            if (c == ' ') continue;  // a break eats its space
        }
        lines.back().boxes.push_back(c != ' ' && c != '\t');
        lines.back().width += metrics.advance;
    }
    return lines;
}

void DrawBox(Bitmap& pixels, int left, int top, const BoxMetrics& metrics) {
    constexpr Rgba kInk{255, 255, 255, 255};
    const int w = metrics.boxWidth, h = metrics.boxHeight, s = metrics.stroke;
    pixels.Fill(left, top, w, s, kInk);
    pixels.Fill(left, top + h - s, w, s, kInk);
    pixels.Fill(left, top, s, h, kInk);
    pixels.Fill(left + w - s, top, s, h, kInk);
}

}  // namespace

Bitmap BoxText(std::string_view utf8, const TextStyle& style, TextAlign align) {
    const BoxMetrics metrics = MetricsFor(style.pixelSize);
    const std::vector<BoxLine> lines = Lines(utf8, style, metrics);
    int width = 0;
    for (const BoxLine& line : lines) width = std::max(width, line.width);
    // Empty text or only newlines gives an empty bitmap; spaces alone give a transparent one.
    if (width == 0) return {};
    Bitmap pixels(width, metrics.lineHeight * static_cast<int>(lines.size()), {255, 255, 255, 0});
    const int boxTop = (metrics.lineHeight - metrics.boxHeight) / 2;
    for (std::size_t row = 0; row < lines.size(); ++row) {
        const BoxLine& line = lines[row];
        const int lineLeft = align == TextAlign::Left    ? 0
                             : align == TextAlign::Right ? width - line.width
                                                         : (width - line.width) / 2;
        for (std::size_t i = 0; i < line.boxes.size(); ++i) {
            if (!line.boxes[i]) continue;
            DrawBox(
                pixels,
                lineLeft + static_cast<int>(i) * metrics.advance + (metrics.advance - metrics.boxWidth) / 2,
                static_cast<int>(row) * metrics.lineHeight + boxTop, metrics);
        }
    }
    return pixels;
}

}  // namespace engine
