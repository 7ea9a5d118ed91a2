// The copies a bare SDL2 loop makes to draw what a game screen draws. Each graphic of the screen
// is drawn alone, once over black and once over white: that tells how many copies it makes, what
// it puts where, and how see-through each pixel is (a pixel that lets a fraction of the white
// through lets as much of anything through). Its box of pixels is cut into as many strips, each a
// texture of exactly its size (so no copy scales) holding those pixels with the alpha found, so
// the bare loop blends the same soft edges and the same darkening (a popup's dim) as the screen.
// Particles that add their light are cut from the black frame and added, as the screen adds them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "bench/bare_sdl_quads.h"
#include "engine/object/world.h"
#include "engine/particles/particle_system.h"
#include "engine/render/bitmap.h"
#include "engine/render/graphic.h"
#include "engine/render/pixel_box.h"
#include "engine/render/renderer.h"
#include "engine/ui/draw_list.h"

namespace bench_support {

using engine::Bitmap;
using engine::Rgba;

using engine::PixelBox;

// A graphic's pixels drawn alone: what it leaves over black and over white.
struct AloneFrames {
    Bitmap overBlack;
    Bitmap overWhite;
    bool additive = false;
};

// The pixel a bare loop's picture holds where the graphic drew `overBlack` and `overWhite`.
inline Rgba BarePixel(const AloneFrames& frames, int x, int y) {
    const Rgba dark = frames.overBlack.At(x, y);
    if (frames.additive) {
        const bool drawn = dark.r != 0 || dark.g != 0 || dark.b != 0;
        return {dark.r, dark.g, dark.b, static_cast<std::uint8_t>(drawn ? 255 : 0)};
    }
    const Rgba light = frames.overWhite.At(x, y);
    // Over white a pixel of alpha a shows 255 * (1 - a) more than over black, in every channel.
    const int through = (light.r - dark.r) + (light.g - dark.g) + (light.b - dark.b);
    const int alpha = std::clamp(255 - (through + 1) / 3, 0, 255);
    if (alpha == 0) return {0, 0, 0, 0};
    const auto unblend = [alpha](std::uint8_t shown) {
        return static_cast<std::uint8_t>(std::min(255, (shown * 255 + alpha / 2) / alpha));
    };
    return {unblend(dark.r), unblend(dark.g), unblend(dark.b), static_cast<std::uint8_t>(alpha)};
}

// The smallest box holding every pixel the graphic touched; empty if none.
inline PixelBox Footprint(const AloneFrames& frames) {
    return engine::BoxWhere(frames.overBlack.Width(), frames.overBlack.Height(),
                            [&frames](int x, int y) { return BarePixel(frames, x, y).a != 0; });
}

inline Bitmap Cut(const AloneFrames& frames, const PixelBox& box) {
    Bitmap piece(box.width, box.height);
    for (int y = 0; y < box.height; ++y) {
        for (int x = 0; x < box.width; ++x) piece.Set(x, y, BarePixel(frames, box.x + x, box.y + y));
    }
    return piece;
}

inline bool SeeThrough(const Bitmap& picture) {
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            if (picture.At(x, y).a != 255) return true;
        }
    }
    return false;
}

struct BareScreen {
    std::vector<Bitmap> pictures;
    std::vector<BareQuad> quads;

    void Add(const AloneFrames& frames, const PixelBox& box) {
        Bitmap piece = Cut(frames, box);
        const SDL_BlendMode blend = frames.additive     ? SDL_BLENDMODE_ADD
                                    : SeeThrough(piece) ? SDL_BLENDMODE_BLEND
                                                        : SDL_BLENDMODE_NONE;
        quads.push_back({pictures.size(),
                         {static_cast<float>(box.x), static_cast<float>(box.y), static_cast<float>(box.width),
                          static_cast<float>(box.height)},
                         blend});
        pictures.push_back(std::move(piece));
    }
    // `copies` strips over `box`, top to bottom, each of whole pixels.
    void AddStrips(const AloneFrames& frames, const PixelBox& box, std::size_t copies) {
        const int count = static_cast<int>(copies);
        for (int i = 0; i < count; ++i) {
            const int top = box.y + box.height * i / count;
            const int bottom = box.y + box.height * (i + 1) / count;
            if (bottom > top) Add(frames, {box.x, top, box.width, bottom - top});
        }
    }
};

// The boxes of the separate blots of pixels the graphic touched (touching diagonally joins them):
// particles, each its own small square, rather than one box around them all.
inline std::vector<PixelBox> Blots(const AloneFrames& frames) {
    const int width = frames.overBlack.Width();
    const int height = frames.overBlack.Height();
    std::vector<bool> seen(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const auto at = [width](int x, int y) {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    };
    std::vector<PixelBox> blots;
    std::vector<std::pair<int, int>> pending;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (seen[at(x, y)] || BarePixel(frames, x, y).a == 0) continue;
            int left = x, right = x, top = y, bottom = y;
            seen[at(x, y)] = true;
            pending.assign(1, {x, y});
            while (!pending.empty()) {
                const auto [px, py] = pending.back();
                pending.pop_back();
                left = std::min(left, px);
                right = std::max(right, px);
                top = std::min(top, py);
                bottom = std::max(bottom, py);
                for (int ny = std::max(0, py - 1); ny <= std::min(height - 1, py + 1); ++ny) {
                    for (int nx = std::max(0, px - 1); nx <= std::min(width - 1, px + 1); ++nx) {
                        if (seen[at(nx, ny)] || BarePixel(frames, nx, ny).a == 0) continue;
                        seen[at(nx, ny)] = true;
                        pending.push_back({nx, ny});
                    }
                }
            }
            blots.push_back({left, top, right - left + 1, bottom - top + 1});
        }
    }
    return blots;
}

inline PixelBox Union(const PixelBox& a, const PixelBox& b) {
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    const int right = std::max(a.x + a.width, b.x + b.width);
    const int bottom = std::max(a.y + a.height, b.y + b.height);
    return {left, top, right - left, bottom - top};
}

// Joins the blots two by two, the pair whose joint box adds the fewest pixels first, until there
// are no more than `copies` (a soft particle can leave more than one blot).
inline void JoinBlots(std::vector<PixelBox>& blots, std::size_t copies) {
    const auto area = [](const PixelBox& box) { return static_cast<long>(box.width) * box.height; };
    while (blots.size() > copies) {
        std::size_t first = 0, second = 1;
        long best = -1;
        for (std::size_t i = 0; i < blots.size(); ++i) {
            for (std::size_t j = i + 1; j < blots.size(); ++j) {
                const long added = area(Union(blots[i], blots[j])) - area(blots[i]) - area(blots[j]);
                if (best < 0 || added < best) {
                    best = added;
                    first = i;
                    second = j;
                }
            }
        }
        blots[first] = Union(blots[first], blots[second]);
        blots.erase(blots.begin() + static_cast<std::ptrdiff_t>(second));
    }
}

inline bool Additive(const engine::Graphic& graphic) {
    const auto* particles = dynamic_cast<const engine::ParticleSystem*>(&graphic);
    return particles && particles->Blend() == engine::ParticleBlend::Additive;
}

// The screen as `world` now draws it; every graphic is enabled again afterwards. A graphic that
// covers no pixel (a clear one) still makes its copies; they go to a 1x1 corner.
inline BareScreen BareScreenOf(engine::World& world, engine::Renderer& drawing) {
    engine::DrawList list;
    list.Collect(world);
    std::vector<engine::Graphic*> graphics;
    for (const engine::DrawItem& item : list.Items()) graphics.push_back(item.graphic);
    for (engine::Graphic* graphic : graphics) graphic->SetEnabled(false);
    const auto drawnOver = [&drawing](engine::Color background) -> engine::Result<Bitmap> {
        drawing.SetBackground(background);
        drawing.DrawWorld();
        return drawing.Capture();
    };
    BareScreen bare;
    for (engine::Graphic* graphic : graphics) {
        graphic->SetEnabled(true);
        engine::Result<Bitmap> overWhite = drawnOver(engine::Color::White());
        engine::Result<Bitmap> overBlack = drawnOver(engine::Color::Black());
        graphic->SetEnabled(false);
        if (!overBlack || !overWhite) continue;
        const AloneFrames frames{std::move(overBlack).Value(), std::move(overWhite).Value(),
                                 Additive(*graphic)};
        const std::size_t copies = drawing.LastDrawCount();
        if (frames.additive) {
            // Added light: a copy per blot, as the screen copies a square per particle.
            std::vector<PixelBox> blots = Blots(frames);
            JoinBlots(blots, copies);
            for (const PixelBox& blot : blots) bare.Add(frames, blot);
            for (std::size_t i = blots.size(); i < copies; ++i) bare.Add(frames, {0, 0, 1, 1});
            continue;
        }
        const PixelBox box = Footprint(frames);
        bare.AddStrips(frames, box.width > 0 ? box : PixelBox{0, 0, 1, 1}, copies);
    }
    for (engine::Graphic* graphic : graphics) graphic->SetEnabled(true);
    drawing.DrawWorld();
    return bare;
}

}  // namespace bench_support
