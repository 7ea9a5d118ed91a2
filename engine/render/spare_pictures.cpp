/*
 * Recycles streaming textures, each paired with a surface over its pixels, so that keeping a new
 * picture rarely has to create one. Take removes a fitting spare from the pool or falls back to
 * Make; Give puts a picture back, or destroys it when the pool is full. The vector's reserved
 * capacity serves as the pool's limit. The destructor destroys the remaining textures, so the
 * renderer must outlive the pool.
 */
#include "engine/render/spare_pictures.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// New pictures are made a little larger than asked, to a whole number of these: an effect that
// grows by a pixel or two later fits the spare its earlier size left, and makes no new picture.
constexpr int kSizeStep = 16;

// Integer division drops the remainder: 33 becomes 48 / 16 * 16 = 48, while 32 stays 32.
int RoundUpToStep(int size) {
    return (size + kSizeStep - 1) / kSizeStep * kSizeStep;
}

}  // namespace

SparePictures::SparePictures(SDL_Renderer* device, std::size_t limit) : _device(device) {
    // MakeAhead and Give compare against this capacity, so the reserve sets how many spares are
    // kept and their push_back does not reallocate.
    _spares.reserve(limit);
}

SparePictures::~SparePictures() {
    for (DevicePicture& picture : _spares) Destroy(picture);
}

void SparePictures::Destroy(DevicePicture& picture) {
    // The surface points into the texture's pixels, so it goes first. SDL accepts a null surface
    // here, which lets Make pass in a half-built picture.
    SDL_FreeSurface(picture.pixels);
    if (picture.texture) SDL_DestroyTexture(picture.texture);
    picture = {};
}

DevicePicture SparePictures::Take(int width, int height, int roomWidth, int roomHeight, bool opaque) {
    std::size_t best = _spares.size();
    long bestArea = 0;
    for (std::size_t i = 0; i < _spares.size(); ++i) {
        const DevicePicture& spare = _spares[i];
        if (spare.opaque != opaque || spare.width < width || spare.height < height) continue;
        const long area = static_cast<long>(spare.width) * spare.height;
        // An index equal to the pool's size means nothing fits yet. For 20 x 20, spares of 64 x 64
        // and 32 x 32 yield the second.
        if (best == _spares.size() || area < bestArea) {
            best = i;
            bestArea = area;
        }
    }
    if (best == _spares.size()) {
        // Each side is enlarged separately: 20 x 20 with room for 40 x 10 makes a 48 x 32 picture.
        return Make(RoundUpToStep(std::max(width, roomWidth)), RoundUpToStep(std::max(height, roomHeight)),
                    opaque);
    }
    DevicePicture taken = _spares[best];
    // The last spare fills the gap, which is cheap and harmless because Take scans the whole pool
    // and does not rely on its order.
    _spares[best] = _spares.back();
    _spares.pop_back();
    return taken;
}

void SparePictures::MakeAhead(int side, int count) {
    for (int i = 0; i < count && _spares.size() < _spares.capacity(); ++i) {
        DevicePicture picture = Make(side, side, false);
        if (!picture.texture) return;
        const SDL_Rect corner{0, 0, 1, 1};
        SDL_RenderCopy(_device, picture.texture, &corner, &corner);
        // SDL may batch copies, so the flush makes the renderer carry this one out now.
        SDL_RenderFlush(_device);
        _spares.push_back(picture);
    }
}

void SparePictures::Give(DevicePicture picture) {
    if (!picture.texture) return;
    if (_spares.size() < _spares.capacity()) {
        _spares.push_back(picture);
    } else {
        Destroy(picture);
    }
}

DevicePicture SparePictures::Make(int width, int height, bool opaque) const {
    DevicePicture picture{nullptr, nullptr, width, height, opaque};
    picture.texture =
        SDL_CreateTexture(_device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!picture.texture) return {};
    SDL_SetTextureBlendMode(picture.texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // The software renderer's streaming pixels stay where they are, so one surface sees them for good.
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(picture.texture, nullptr, &pixels, &pitch) == 0) {
        picture.pixels =
            SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, SDL_PIXELFORMAT_RGBA32);
        SDL_UnlockTexture(picture.texture);
    }
    // Without a surface the texture is given up too, so callers need to test only the texture to
    // know whether a picture is usable.
    if (!picture.pixels) Destroy(picture);
    return picture;
}

}  // namespace engine
