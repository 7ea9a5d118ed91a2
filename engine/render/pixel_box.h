// A box of whole pixels, and the smallest one around the pixels of a picture that pass a test.
#pragma once

#include <algorithm>

namespace engine {

struct PixelBox {
    int x = 0, y = 0, width = 0, height = 0;
};

// The smallest box of the `width` x `height` pixels holding every one for which `holds(x, y)`
// is true; an empty box when there is none.
template <typename Holds>
PixelBox BoxWhere(int width, int height, Holds holds) {
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!holds(x, y)) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {};
    return {left, top, right - left + 1, bottom - top + 1};
}

}  // namespace engine
