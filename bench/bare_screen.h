// The copies a bare SDL2 loop makes to draw what a game screen draws. Each graphic of the screen
// is drawn alone once: that tells how many copies it makes and what it puts where. Its box of
// pixels is cut into as many strips, each a texture of exactly its size (so no copy scales) holding
// those pixels, opaque where the graphic drew and clear elsewhere, as the game's pictures mostly are.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "bench/bare_sdl_quads.h"
#include "engine/object/world.h"
#include "engine/render/bitmap.h"
#include "engine/render/graphic.h"
#include "engine/render/renderer.h"
#include "engine/ui/draw_list.h"

namespace bench_support {

using engine::Bitmap;
using engine::Rgba;

struct PixelBox {
    int left = 0, top = 0, width = 0, height = 0;
};

inline bool Drawn(Rgba pixel) {
    return pixel.r != 0 || pixel.g != 0 || pixel.b != 0;
}

// The smallest box holding every pixel that is not the black of a cleared frame; empty if none is.
inline PixelBox Footprint(const Bitmap& frame) {
    int left = frame.Width(), top = frame.Height(), right = -1, bottom = -1;
    for (int y = 0; y < frame.Height(); ++y) {
        for (int x = 0; x < frame.Width(); ++x) {
            if (!Drawn(frame.At(x, y))) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {};
    return {left, top, right - left + 1, bottom - top + 1};
}

inline Bitmap Cut(const Bitmap& frame, const PixelBox& box) {
    Bitmap piece(box.width, box.height);
    for (int y = 0; y < box.height; ++y) {
        for (int x = 0; x < box.width; ++x) {
            Rgba pixel = frame.At(box.left + x, box.top + y);
            pixel.a = Drawn(pixel) ? 255 : 0;
            piece.Set(x, y, pixel);
        }
    }
    return piece;
}

struct BareScreen {
    std::vector<Bitmap> pictures;
    std::vector<BareQuad> quads;

    // `copies` strips over `box`, top to bottom, each of whole pixels.
    void AddStrips(const Bitmap& frame, const PixelBox& box, std::size_t copies) {
        const int count = static_cast<int>(copies);
        for (int i = 0; i < count; ++i) {
            const int top = box.top + box.height * i / count;
            const int bottom = box.top + box.height * (i + 1) / count;
            if (bottom == top) continue;
            const PixelBox strip{box.left, top, box.width, bottom - top};
            quads.push_back({pictures.size(),
                             {static_cast<float>(strip.left), static_cast<float>(strip.top),
                              static_cast<float>(strip.width), static_cast<float>(strip.height)}});
            pictures.push_back(Cut(frame, strip));
        }
    }
};

// The screen as `world` now draws it; every graphic is enabled again afterwards. A graphic that
// covers no pixel (a clear one) still makes its copies; they go to a 1x1 corner.
inline BareScreen BareScreenOf(engine::World& world, engine::Renderer& drawing) {
    engine::DrawList list;
    list.Collect(world);
    std::vector<engine::Graphic*> graphics;
    for (const engine::DrawItem& item : list.Items()) graphics.push_back(item.graphic);
    for (engine::Graphic* graphic : graphics) graphic->SetEnabled(false);
    BareScreen bare;
    for (engine::Graphic* graphic : graphics) {
        graphic->SetEnabled(true);
        drawing.Draw();
        graphic->SetEnabled(false);
        engine::Result<Bitmap> frame = drawing.Capture();
        if (!frame) continue;
        const PixelBox box = Footprint(frame.Value());
        bare.AddStrips(frame.Value(), box.width > 0 ? box : PixelBox{0, 0, 1, 1}, drawing.LastDrawCount());
    }
    for (engine::Graphic* graphic : graphics) graphic->SetEnabled(true);
    drawing.Draw();
    return bare;
}

}  // namespace bench_support
