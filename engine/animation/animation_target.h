// What an animation changes beyond the node's transform and active flag: a drawable's colour and
// sprite. A drawable component (an image, a sprite renderer, a text label) implements this
// interface next to Component; clips find the first component of a node that does.
//
//   class Image final : public Component, public AnimationTarget { ... };
//
// The sprite value is handed over as the clip's file writes it (a sprite or texture name); the
// drawable decides how to look it up, and keeps its picture when it cannot.
#pragma once

#include <string_view>

#include "engine/core/color.h"

namespace engine {

class AnimationTarget {
public:
    virtual ~AnimationTarget() = default;
    virtual Color AnimatedColor() const = 0;
    virtual void SetAnimatedColor(Color color) = 0;
    virtual void SetAnimatedSprite(std::string_view spriteName) = 0;
};

}  // namespace engine
