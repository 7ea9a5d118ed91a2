// A bare SDL2 loop for the drawing benchmarks to be set against: textured quads copied straight
// onto a 1280x720 software renderer, as the headless engine draws, with no engine in between. It is
// the floor any engine on this renderer pays for the same copies.
#pragma once

#include <SDL2/SDL.h>

#include <vector>

#include "engine/render/bitmap.h"

namespace bench_support {

// One copy: the whole of a texture stretched over `box` (output pixels, y down), blended over
// what is there, added to it, or (a picture with no see-through pixel) copied over it. A
// texture's copies all blend alike.
struct BareQuad {
    std::size_t texture = 0;
    SDL_FRect box{};
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
};

class BareSdlQuads {
public:
    // Textures are blended as their quads say and filtered as the engine's are.
    BareSdlQuads(const std::vector<engine::Bitmap>& pictures, std::vector<BareQuad> quads)
        : _target(SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32)),
          _device(SDL_CreateSoftwareRenderer(_target)),
          _quads(std::move(quads)) {
        for (const engine::Bitmap& picture : pictures) {
            SDL_Texture* texture = SDL_CreateTexture(
                _device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, picture.Width(), picture.Height());
            SDL_UpdateTexture(texture, nullptr, picture.Data(), picture.Pitch());
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
            _textures.push_back(texture);
        }
        for (const BareQuad& quad : _quads) {
            SDL_SetTextureBlendMode(_textures[quad.texture], quad.blend);
        }
        DrawFrame();  // the renderer's queue grows to the frame once, as the engine's has
    }
    ~BareSdlQuads() {
        for (SDL_Texture* texture : _textures) SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(_device);
        SDL_FreeSurface(_target);
    }
    BareSdlQuads(const BareSdlQuads&) = delete;
    BareSdlQuads& operator=(const BareSdlQuads&) = delete;

    void DrawFrame() {
        SDL_SetRenderDrawColor(_device, 0, 0, 0, 255);
        SDL_RenderClear(_device);
        for (const BareQuad& quad : _quads)
            SDL_RenderCopyF(_device, _textures[quad.texture], nullptr, &quad.box);
        SDL_RenderPresent(_device);
    }
    std::size_t QuadCount() const { return _quads.size(); }

private:
    SDL_Surface* _target;
    SDL_Renderer* _device;
    std::vector<SDL_Texture*> _textures;
    std::vector<BareQuad> _quads;
};

}  // namespace bench_support
