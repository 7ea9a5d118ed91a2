// Light added onto a surface: a part of an RGBA32 picture, tinted, added channel by channel to
// what is there, as SDL's software renderer adds a tinted copy (its general blit, the one it
// has for adding) to the pixel, but only over the picture's lit pixels and without the
// general blit's per-pixel format handling, which makes it several times slower.
#pragma once

struct SDL_Color;
struct SDL_Rect;
struct SDL_Surface;

namespace engine {

// Adds `part` of `from`, tinted by `tint`, onto `onto` with its upper-left corner at `x`, `y`,
// within `clip` (pixels of `onto`). Both surfaces are RGBA32.
void AddLight(const SDL_Surface& from, const SDL_Rect& part, const SDL_Color& tint, SDL_Surface& onto, int x,
              int y, const SDL_Rect& clip);

}  // namespace engine
