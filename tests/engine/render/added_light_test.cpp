// Light added by the painter's own loop is, pixel for pixel, what SDL's software renderer adds
// for a tinted copy with adding blend, wherever the copy lands and whatever the clip.
#include "engine/render/added_light.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>

namespace engine {
namespace {

SDL_Surface* Noise(int width, int height, std::mt19937& random) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
    for (int i = 0; i < surface->pitch * height; ++i) pixels[i] = static_cast<std::uint8_t>(random());
    // Some wholly clear and wholly opaque texels, as soft particle art has.
    for (int i = 3; i < surface->pitch * height; i += 28) pixels[i] = i % 56 == 3 ? 0 : 255;
    return surface;
}

TEST(AddedLight, AddsWhatTheRenderersTintedAddingCopyAdds) {
    struct Case {
        SDL_Color tint;
        int x, y;
        SDL_Rect clip;
    };
    const Case cases[] = {
        {{200, 120, 40, 100}, 5, 7, {0, 0, 64, 48}},      // inside
        {{255, 158, 63, 14}, -9, -4, {0, 0, 64, 48}},     // over the upper-left edge
        {{17, 230, 99, 254}, 50, 40, {0, 0, 64, 48}},     // over the lower-right edge
        {{90, 90, 90, 1}, 3, 3, {10, 12, 20, 9}},         // clipped inside
        {{254, 254, 254, 200}, 20, 20, {30, 0, 64, 48}},  // clipped on one side
        {{128, 0, 255, 128}, 0, 0, {70, 70, 5, 5}},       // clipped away
    };
    std::mt19937 random(7);
    for (const Case& c : cases) {
        SDL_Surface* picture = Noise(40, 30, random);
        SDL_Surface* expected = Noise(64, 48, random);
        SDL_Surface* actual = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_RGBA32);
        std::memcpy(actual->pixels, expected->pixels, static_cast<std::size_t>(expected->pitch) * 48);
        const SDL_Rect part{6, 4, 25, 21};
        SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_ADD);
        SDL_SetSurfaceColorMod(picture, c.tint.r, c.tint.g, c.tint.b);
        SDL_SetSurfaceAlphaMod(picture, c.tint.a);
        SDL_SetClipRect(expected, &c.clip);
        SDL_Rect at{c.x, c.y, part.w, part.h};
        SDL_Rect from = part;
        ASSERT_EQ(SDL_BlitSurface(picture, &from, expected, &at), 0);
        AddLight(*picture, part, c.tint, *actual, c.x, c.y, c.clip);
        EXPECT_EQ(
            std::memcmp(actual->pixels, expected->pixels, static_cast<std::size_t>(expected->pitch) * 48), 0)
            << "tint " << int{c.tint.r} << "," << int{c.tint.g} << "," << int{c.tint.b} << ","
            << int{c.tint.a} << " at " << c.x << "," << c.y;
        SDL_FreeSurface(actual);
        SDL_FreeSurface(expected);
        SDL_FreeSurface(picture);
    }
}

}  // namespace
}  // namespace engine
