// Many small squares of one texture drawn in one go (particles): each has its own centre, edge
// length and tint, and all share one way of blending onto what is below.
#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

struct TintedSquare {
    Vec2 center;
    float size = 0.0f;  // edge length
    Color color;
};

// Alpha: the usual "over". Additive: the tinted texture (weighted by its alpha) is added to what
// is below, so overlapping sparks glow brighter.
enum class BlendMode { Alpha, Additive };

}  // namespace engine
