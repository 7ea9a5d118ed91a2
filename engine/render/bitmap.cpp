/*
 * Keeps an image as one tightly packed block of four bytes per pixel and moves it to and from
 * image files through SDL_image. Loading converts whatever was decoded to this layout; saving
 * lends the same bytes to SDL and encodes them in memory before anything reaches the disk. Reads
 * and writes of single pixels are bounds-checked, so drawing may run over the edges.
 */
#include "engine/render/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/util/whole_file.h"

namespace engine {

// Negative sizes become 0. The block is sized from the clamped members, which works because they
// are declared, and so initialised, before it.
Bitmap::Bitmap(int width, int height, Rgba fill)
    : _width(std::max(width, 0)),
      _height(std::max(height, 0)),
      _pixels(static_cast<std::size_t>(_width) * _height * 4) {
    Fill(0, 0, _width, _height, fill);
}

Result<Bitmap> Bitmap::Load(const std::filesystem::path& file) {
    SDL_Surface* decoded = IMG_Load(file.string().c_str());
    if (!decoded) return Error{std::string("cannot decode image: ") + IMG_GetError(), file.string()};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) return Error{std::string("cannot convert image: ") + SDL_GetError(), file.string()};
    Bitmap bitmap(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Copied row by row because SDL may pad a surface's rows, making its pitch larger than the
    // bitmap's width * 4.
    for (int row = 0; row < rgba->h; ++row) {
        std::memcpy(
            bitmap._pixels.data() + static_cast<std::size_t>(row) * bitmap.Pitch(),
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(row) * rgba->pitch,
            static_cast<std::size_t>(bitmap.Pitch()));
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return bitmap;
}

Status Bitmap::SavePng(const std::filesystem::path& file) const {
    if (Empty()) return Error{"cannot save an empty image", file.string()};
    // The surface borrows the pixels, so freeing it leaves them in place. SDL takes only a
    // non-const pointer, hence the cast.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(_pixels.data()), _width, _height, 32, Pitch(), SDL_PIXELFORMAT_RGBA32);
    if (!surface) return Error{std::string("cannot wrap the pixels: ") + SDL_GetError(), file.string()};
    // Encoded in memory first, so the file is written whole or not at all. Room for the raw pixels
    // plus the format's overhead: PNG never grows an image by more than that.
    std::string encoded(_pixels.size() + static_cast<std::size_t>(_height) * 8 + 65536, '\0');
    SDL_RWops* memory = SDL_RWFromMem(encoded.data(), static_cast<int>(encoded.size()));
    // The 0 keeps the stream open after encoding: its position is then the length of the PNG, to
    // which the buffer is cut below.
    const int saved = memory ? IMG_SavePNG_RW(surface, memory, 0) : -1;
    const Sint64 length = memory ? SDL_RWtell(memory) : -1;
    if (memory) SDL_RWclose(memory);
    SDL_FreeSurface(surface);
    if (saved != 0 || length <= 0)
        return Error{std::string("cannot encode PNG: ") + IMG_GetError(), file.string()};
    encoded.resize(static_cast<std::size_t>(length));
    return WriteFileWhole(file, encoded);
}

Rgba Bitmap::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return {};
    const std::uint8_t* p = _pixels.data() + (static_cast<std::size_t>(y) * _width + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

void Bitmap::Set(int x, int y, Rgba colour) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    std::uint8_t* p = _pixels.data() + (static_cast<std::size_t>(y) * _width + x) * 4;
    p[0] = colour.r;
    p[1] = colour.g;
    p[2] = colour.b;
    p[3] = colour.a;
}

void Bitmap::Fill(int x, int y, int width, int height, Rgba colour) {
    // Clipped to the bitmap: x = -2 with width 5 paints columns 0 to 2. A zero or negative size
    // paints nothing.
    for (int row = std::max(y, 0); row < std::min(y + height, _height); ++row) {
        for (int column = std::max(x, 0); column < std::min(x + width, _width); ++column)
            Set(column, row, colour);
    }
}

}  // namespace engine
