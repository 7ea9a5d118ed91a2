// A corner of a triangle: a point in the node's local space and the texture pixel it shows.
#pragma once

#include "engine/core/math.h"

namespace engine {

struct TexturedVertex {
    Vec2 position;
    Vec2 texel;
};

}  // namespace engine
