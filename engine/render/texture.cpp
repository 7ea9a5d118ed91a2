/*
 * Wraps a bitmap as a shared, constant texture with its own serial number. Load hands the resource
 * loader a callback that decodes the file and goes through FromBitmap, just as for pixels made in
 * memory.
 */
#include "engine/render/texture.h"

#include "engine/resources/resource_loader.h"

namespace engine {
namespace {

std::uint64_t NextSerial() {
    // Incremented before it is returned, so the first texture gets 1.
    static std::uint64_t serial = 0;
    return ++serial;
}

}  // namespace

Texture::Texture(Bitmap pixels, std::string name)
    : _pixels(std::move(pixels)), _name(std::move(name)), _serial(NextSerial()) {}

std::shared_ptr<const Texture> Texture::FromBitmap(Bitmap pixels, std::string name) {
    return std::make_shared<const Texture>(std::move(pixels), std::move(name));
}

Result<std::shared_ptr<const Texture>> Texture::Load(ResourceLoader& resources,
                                                     std::string_view resourcePath) {
    const std::string name(resourcePath);
    return resources.Load<Texture>(
        resourcePath, ResourceKind::Texture,
        [&name](const std::filesystem::path& file) -> Result<std::shared_ptr<const Texture>> {
            Result<Bitmap> pixels = Bitmap::Load(file);
            // A decoding error becomes the callback's result, before a texture is made or a serial
            // used.
            if (!pixels) return pixels.GetError();
            return FromBitmap(std::move(pixels).Value(), name);
        });
}

}  // namespace engine
