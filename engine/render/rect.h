// An axis-aligned rectangle: its lower-left corner and its size. In canvas and node space y points
// up; in texture space (sprite source rectangles) y points down from the top row.
#pragma once

#include "engine/core/math.h"

namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Lower and left edges inside, upper and right edges outside, so tiled rectangles share no point.
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool Empty() const { return width <= 0.0f || height <= 0.0f; }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// The overlap of two rectangles; empty (zero size) when they do not meet.
inline Rect Intersect(const Rect& a, const Rect& b) {
    const float left = a.x > b.x ? a.x : b.x;
    const float bottom = a.y > b.y ? a.y : b.y;
    const float right = a.x + a.width < b.x + b.width ? a.x + a.width : b.x + b.width;
    const float top = a.y + a.height < b.y + b.height ? a.y + a.height : b.y + b.height;
    if (right <= left || top <= bottom) return {left, bottom, 0.0f, 0.0f};
    return {left, bottom, right - left, top - bottom};
}

}  // namespace engine
