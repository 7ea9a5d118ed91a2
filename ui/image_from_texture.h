// The one rule by which every screen sets a picture from a loaded texture: the image shows the
// whole texture, keeping the pivot and 9-slice border of the sprite it had; without a texture the
// image keeps its picture.
#pragma once

#include <memory>

namespace engine {
class Image;
class Texture;
}  // namespace engine

namespace Framework::UI {

void SetImageFromTexture(engine::Image* image, std::shared_ptr<const engine::Texture> texture);

}  // namespace Framework::UI
