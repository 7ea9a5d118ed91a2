/*
 * Two intersections cut the target area to the clip and to the surface, the cut is carried back to
 * the picture, and the light is then added in integer arithmetic straight into the target's
 * memory. Only the target is bounds-checked, so the part must lie inside the picture.
 */
#include "engine/render/added_light.h"

#include <SDL.h>

#include <cstdint>

namespace engine {

void AddLight(const SDL_Surface& from, const SDL_Rect& part, const SDL_Color& tint, SDL_Surface& onto, int x,
              int y, const SDL_Rect& clip) {
    const SDL_Rect bounds{0, 0, onto.w, onto.h};
    SDL_Rect limit;
    if (!SDL_IntersectRect(&clip, &bounds, &limit)) return;
    const SDL_Rect placed{x, y, part.w, part.h};
    SDL_Rect shown;
    if (!SDL_IntersectRect(&placed, &limit, &shown)) return;
    // What is cut off at the left or top is skipped in the picture too: with x = -3 and part.x =
    // 10, shown.x is 0 and reading starts at 13.
    const int fromX = part.x + (shown.x - x);
    const int fromY = part.y + (shown.y - y);
    for (int row = 0; row < shown.h; ++row) {
        const auto* source =
            static_cast<const std::uint8_t*>(from.pixels) + (fromY + row) * from.pitch + fromX * 4;
        auto* target = static_cast<std::uint8_t*>(onto.pixels) + (shown.y + row) * onto.pitch + shown.x * 4;
        for (int column = 0; column < shown.w; ++column, source += 4, target += 4) {
            // The general blit's steps: tint the colour and the alpha, weight the colour by the
            // alpha, add with saturation; the alpha below stays.
            const unsigned alpha = source[3] * unsigned{tint.a} / 255;
            if (alpha == 0) continue;  // adds nothing
            const unsigned tints[3] = {tint.r, tint.g, tint.b};
            for (int channel = 0; channel < 3; ++channel) {
                // Divisions round down: 200 with tint 128 and alpha 128 becomes 100, then 50.
                unsigned light = source[channel] * tints[channel] / 255;
                if (alpha < 255) light = light * alpha / 255;
                const unsigned sum = target[channel] + light;
                target[channel] = static_cast<std::uint8_t>(sum > 255 ? 255 : sum);
            }
        }
    }
}

}  // namespace engine
