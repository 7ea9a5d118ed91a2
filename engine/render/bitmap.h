// Pixels in memory: 8-bit red, green, blue, alpha per pixel, rows from the top. Textures decode
// into one, screenshots are one, and tests read pixels from one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/error.h"

namespace engine {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    friend constexpr bool operator==(Rgba, Rgba) = default;
};

class Bitmap {
public:
    Bitmap() = default;
    // A bitmap of one colour.
    Bitmap(int width, int height, Rgba fill = {});

    // Decodes a PNG or JPEG file.
    static Result<Bitmap> Load(const std::filesystem::path& file);
    Status SavePng(const std::filesystem::path& file) const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool Empty() const { return _width == 0 || _height == 0; }
    // Outside the bitmap: transparent black.
    Rgba At(int x, int y) const;
    void Set(int x, int y, Rgba colour);
    void Fill(int x, int y, int width, int height, Rgba colour);
    const std::uint8_t* Data() const { return _pixels.data(); }
    std::uint8_t* Data() { return _pixels.data(); }
    int Pitch() const { return _width * 4; }

private:
    int _width = 0;
    int _height = 0;
    std::vector<std::uint8_t> _pixels;
};

}  // namespace engine
