// Rendered text labels, kept per label until something that changes their pixels changes: the
// text, size, floor size, weight, wrapping, alignment, the box or the canvas scale. Each label is
// fitted to its box (engine/render/text_fit.h). Colour is applied
// when drawing, so a label that only changes colour (a fade) is not set again. With no usable
// font at all, labels are set as boxes (engine/render/box_text.h). A label of digits alone that
// fits its box at its own size (a score, a combo) is composed from the font's digits into pixels
// and a texture it keeps from change to change, which costs no allocation once they hold it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/object_id.h"
#include "engine/render/bitmap.h"
#include "engine/render/digit_strip.h"
#include "engine/render/text_align.h"
#include "engine/render/text_fit.h"
#include "engine/render/text_layout.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class FontLibrary;

struct LabelRequest {
    ObjectId owner;
    std::uint64_t revision = 0;  // the owner's change counter: equal means nothing changed
    std::string_view text;
    int pixelSize = 24;
    int floorPixelSize = 24;  // the smallest size the label may shrink to to fit its box
    bool bold = false;
    bool wrap = false;
    TextBox box;  // pixels
    TextAlign align = TextAlign::Left;
};

// The label's pixels: white text on transparent, to be tinted when drawn. Null texture: nothing to show.
struct LabelRaster {
    SDL_Texture* texture = nullptr;
    SDL_Surface* pixels = nullptr;  // the same pixels, for drawing it scaled or tinted
    std::uint64_t serial = 0;       // new each time the label is set, never a texture's
    int width = 0;
    int height = 0;
};

class LabelCache {
public:
    LabelCache(SDL_Renderer* device, FontLibrary& fonts);
    ~LabelCache();
    LabelCache(const LabelCache&) = delete;
    LabelCache& operator=(const LabelCache&) = delete;

    const LabelRaster& Get(const LabelRequest& request, std::uint64_t frame);
    // Labels set so far: each counts once per change, however often it is drawn.
    std::size_t RasterizeCount() const { return _rasterizeCount; }
    std::size_t Size() const { return _entries.size(); }
    // Drops labels whose owner is gone or that were not drawn for `idleFrames` frames.
    void Sweep(std::uint64_t frame, std::uint64_t idleFrames);

private:
    struct Entry {
        std::uint64_t revision = 0;
        std::string text;
        int pixelSize = 0;
        int floorPixelSize = 0;
        bool bold = false;
        bool wrap = false;
        TextBox box;
        TextAlign align = TextAlign::Left;
        std::uint64_t lastUsed = 0;
        Bitmap pixels;
        LabelRaster raster;
        bool composed = false;  // the raster's pixels and texture are the entry's own, reused
    };
    static void Release(Entry& entry);
    static bool SameLook(const Entry& entry, const LabelRequest& request);
    // The size in pixels and the box, which change with the canvas scale or layout and not with
    // the owner's change counter.
    static bool SameBox(const Entry& entry, const LabelRequest& request);
    void Rasterize(Entry& entry, const LabelRequest& request);
    // Sets a label of digits that fits its box from the font's digit strip; false when it cannot.
    bool Compose(Entry& entry, const LabelRequest& request);
    // The strip of a face at a size, made on first use; null when that font cannot be composed.
    const DigitStrip* Strip(int face, int pixelSize);
    // The label's pixels set in the bundled fonts; empty when there is nothing to show.
    Bitmap SetInFonts(const LabelRequest& request, const FittedText& fitted);

    SDL_Renderer* _device;
    FontLibrary& _fonts;
    std::unordered_map<std::uint64_t, Entry> _entries;
    std::map<std::pair<int, int>, std::unique_ptr<DigitStrip>> _strips;
    std::size_t _rasterizeCount = 0;
    std::uint64_t _serials = std::uint64_t{1} << 63;
};

}  // namespace engine
