// A picture loaded by resource path ("Textures/ui/btn_primary" -> assets/Textures/ui/btn_primary.png).
//
// A texture is an immutable asset shared by everything that shows it; it keeps its pixels, and the
// renderer uploads them to the graphics device on first use (and drops that copy when the texture
// goes), so textures can be loaded before any window exists and outlive the renderer safely.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/error.h"
#include "engine/render/bitmap.h"

namespace engine {

class ResourceLoader;

class Texture : public std::enable_shared_from_this<Texture> {
public:
    // Through the loader's cache: a second load of one path is the same texture (or the same error).
    static Result<std::shared_ptr<const Texture>> Load(ResourceLoader& resources,
                                                       std::string_view resourcePath);
    static std::shared_ptr<const Texture> FromBitmap(Bitmap pixels, std::string name);

    const std::string& Name() const { return _name; }
    int Width() const { return _pixels.Width(); }
    int Height() const { return _pixels.Height(); }
    const Bitmap& Pixels() const { return _pixels; }
    // Unique for the life of the process, unlike the address.
    std::uint64_t Serial() const { return _serial; }

    // Public for make_shared only; use Load or FromBitmap.
    Texture(Bitmap pixels, std::string name);

private:
    Bitmap _pixels;
    std::string _name;
    std::uint64_t _serial;
};

}  // namespace engine
