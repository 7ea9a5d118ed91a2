// The shapes an image draws: patches (a local rectangle showing a source rectangle of the
// texture) for simple, sliced and linear-filled images, and a triangle fan for radial fills.
// Local rectangles have y up, source rectangles (texture pixels) y down.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/render/painter.h"
#include "engine/render/rect.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

namespace engine {

struct ImagePatch {
    Rect local;
    Rect source;
};

struct PatchList {
    std::array<ImagePatch, 9> patches;
    std::size_t count = 0;
    void Add(const Rect& local, const Rect& source) {
        if (!local.Empty() && !source.Empty()) patches[count++] = {local, source};
    }
};

// The largest rectangle of the given aspect (width / height) centred in `rect`.
Rect FitAspect(const Rect& rect, float aspect);
PatchList SlicedPatches(const Rect& rect, const Rect& source, const SpriteBorder& border);
ImagePatch LinearFill(const Rect& rect, const Rect& source, FillMethod method, FillOrigin origin,
                      float amount);
// Keeps the part of every patch between the fractions `from` and `to` (0 to 1, left to right) of
// the width of `rect`, each patch showing the matching part of its source.
void KeepColumns(PatchList& list, const Rect& rect, float from, float to);
// The swept part of `rect` as triangles around its centre.
void RadialFan(const Rect& rect, const Rect& source, FillOrigin origin, bool clockwise, float amount,
               std::vector<TexturedVertex>& vertices, std::vector<int>& indices);

}  // namespace engine
