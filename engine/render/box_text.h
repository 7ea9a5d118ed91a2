// Text set without any font, for when none could be loaded: every character a hollow box, the
// way a font shows a character it lacks. A screen then still shows where its labels are and
// roughly how long they are, instead of nothing.
#pragma once

#include <string_view>

#include "engine/render/bitmap.h"
#include "engine/render/text_align.h"
#include "engine/render/text_layout.h"

namespace engine {

// White boxes on transparent, lines broken at '\n' and, with wrap, before a box that would pass
// the wrap width; lines aligned within the block. Empty when there is nothing to show.
Bitmap BoxText(std::string_view utf8, const TextStyle& style, TextAlign align);

}  // namespace engine
