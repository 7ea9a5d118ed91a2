// A sprite: the part of a texture an image shows, with its pivot and its 9-slice border.
#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/rect.h"
#include "engine/render/texture.h"

namespace engine {

// Widths of the 9-slice border in texture pixels: the corners keep their size, the edges stretch
// along one axis and the centre along both.
struct SpriteBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    bool IsZero() const { return left == 0.0f && bottom == 0.0f && right == 0.0f && top == 0.0f; }
    friend constexpr bool operator==(const SpriteBorder&, const SpriteBorder&) = default;
};

struct Sprite {
    std::shared_ptr<const Texture> texture;
    Rect source;  // in texture pixels, y down from the top row
    Vec2 pivot{0.5f, 0.5f};
    SpriteBorder border;
    std::string name;

    // A sprite over the whole texture.
    static Sprite Whole(std::shared_ptr<const Texture> texture, Vec2 pivot = {0.5f, 0.5f},
                        SpriteBorder border = {}) {
        Sprite sprite;
        if (texture) {
            sprite.source = {0.0f, 0.0f, static_cast<float>(texture->Width()),
                             static_cast<float>(texture->Height())};
            sprite.name = texture->Name();
        }
        sprite.texture = std::move(texture);
        sprite.pivot = pivot;
        sprite.border = border;
        return sprite;
    }
    explicit operator bool() const { return texture != nullptr; }
};

}  // namespace engine
