// Lays text out in lines for one pixel size: picks a face per character (the fallback order of
// the font library), keeps the characters of one face and script together as runs so that
// HarfBuzz shapes them as a whole (Thai gets its own shaper), and wraps at spaces, between CJK
// characters and, for a word wider than the line (Thai has no spaces between words), between
// characters, never inside a cluster.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/text_align.h"

struct _TTF_Font;

namespace engine {

class FontLibrary;

struct TextRun {
    int face = 0;
    bool thai = false;
    std::string utf8;
    int x = 0;  // from the line's start, in pixels
    int width = 0;
};

struct TextLine {
    std::vector<TextRun> runs;
    int width = 0;
    int top = 0;  // from the block's top
    int ascent = 0;
    int height = 0;
};

struct TextBlock {
    std::vector<TextLine> lines;
    int width = 0;
    int height = 0;
};

struct TextStyle {
    int pixelSize = 24;
    bool bold = false;
    bool wrap = false;
    int maxWidth = 0;  // with wrap: the width lines must fit in, in pixels
};

TextBlock LayOutText(FontLibrary& fonts, std::string_view text, const TextStyle& style);

// Chooses the shaper for a run before it is measured or drawn (fonts are shared by all runs).
void PrepareRunFont(_TTF_Font* font, bool thai);

}  // namespace engine
