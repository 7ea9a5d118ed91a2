// Device pictures the painter has let go, kept for the next picture it paints to keep: a kept
// picture made from a spare one of at least its size costs no allocation (it is drawn from its
// upper-left corner). Spares that see through and opaque ones are kept apart, so a picture keeps
// the blending the renderer's copy plan for it was made with.
#pragma once

#include <cstddef>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

struct DevicePicture {
    SDL_Texture* texture = nullptr;  // streaming, RGBA32
    SDL_Surface* pixels = nullptr;   // the texture's pixels, seen as a surface
    int width = 0;
    int height = 0;
    bool opaque = false;  // copied unblended
};

class SparePictures {
public:
    SparePictures(SDL_Renderer* device, std::size_t limit);
    ~SparePictures();
    SparePictures(const SparePictures&) = delete;
    SparePictures& operator=(const SparePictures&) = delete;

    // The smallest spare that holds `width` x `height` with that blending, or a new picture of
    // at least `roomWidth` x `roomHeight` (and at least as large), its sides rounded up to a step
    // of 16 pixels; an empty one when the device cannot make it.
    DevicePicture Take(int width, int height, int roomWidth, int roomHeight, bool opaque);
    // Makes `count` see-through spares of `side` x `side` now, each copied once onto the device's
    // target (one clear pixel) so that the renderer's copy plan for it is made too: pictures
    // first kept in the middle of play (an effect's first show) then cost no allocation. Call it
    // before a frame is drawn.
    void MakeAhead(int side, int count);
    // Kept as a spare (destroyed once `limit` spares are kept).
    void Give(DevicePicture picture);
    static void Destroy(DevicePicture& picture);

private:
    DevicePicture Make(int width, int height, bool opaque) const;

    SDL_Renderer* _device;
    std::vector<DevicePicture> _spares;
};

}  // namespace engine
