/*
 * Rebuilds the image's sprite around the new texture, taking the pivot and border from the current
 * sprite before that one is replaced.
 */
#include "ui/image_from_texture.h"

#include <utility>

#include "engine/render/sprite.h"
#include "engine/ui/image.h"

namespace Framework::UI {

void SetImageFromTexture(engine::Image* image, std::shared_ptr<const engine::Texture> texture) {
    if (!image || !texture) return;
    const engine::Sprite& current = image->GetSprite();
    image->SetSprite(engine::Sprite::Whole(std::move(texture), current.pivot, current.border));
}

}  // namespace Framework::UI
