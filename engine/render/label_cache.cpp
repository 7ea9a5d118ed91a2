/*
 * Keeps one entry per label owner and sets its pixels again only when the request differs from
 * what the entry records. Get decides that and calls Rasterize, which first tries Compose, the
 * path for plain numbers with its reusable surface and texture, and otherwise fits the text and
 * sets it in fonts or boxes. Either way the entry ends with a texture and a surface holding the
 * same pixels, or with neither. Release frees both, and Sweep drops entries nobody uses.
 */
#include "engine/render/label_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/render/bitmap.h"
#include "engine/render/box_text.h"
#include "engine/render/font_library.h"
#include "engine/render/text_layout.h"

namespace engine {
namespace {

// Index 5 with generation 2 gives 0x0000000500000002. Ids that share an index but not a generation
// get separate entries; Sweep takes the key apart the same way.
std::uint64_t KeyOf(ObjectId id) {
    return (static_cast<std::uint64_t>(id.index) << 32) | id.generation;
}

// In a block 100 wide, a line of 61 starts at 0, 19 or 39 for left, centre and right.
int LineOffset(TextAlign align, int blockWidth, int lineWidth) {
    switch (align) {
        case TextAlign::Left:
            return 0;
        case TextAlign::Center:
            return (blockWidth - lineWidth) / 2;
        case TextAlign::Right:
            return blockWidth - lineWidth;
    }
    return 0;
}

// Runs of different faces may overlap by a pixel or two; the strongest coverage wins.
void MergeCoverage(Bitmap& target, SDL_Surface* glyphs, int left, int top) {
    if (glyphs->format->format != SDL_PIXELFORMAT_ARGB8888) return;  // what blended rendering always gives
    SDL_LockSurface(glyphs);
    for (int y = 0; y < glyphs->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(glyphs->pixels) + y * glyphs->pitch);
        for (int x = 0; x < glyphs->w; ++x) {
            const auto a = static_cast<std::uint8_t>(row[x] >> 24);
            if (a > target.At(left + x, top + y).a) target.Set(left + x, top + y, {255, 255, 255, a});
        }
    }
    SDL_UnlockSurface(glyphs);
}

}  // namespace

LabelCache::LabelCache(SDL_Renderer* device, FontLibrary& fonts) : _device(device), _fonts(fonts) {}

// SDL destroys a renderer's textures along with it, so the cache has to go before its renderer
// does.
LabelCache::~LabelCache() {
    for (auto& [key, entry] : _entries) Release(entry);
}

// On the general path the surface only borrows the memory of entry.pixels, so this must run before
// that bitmap is replaced. Freeing such a surface leaves the bitmap alone, and freeing a null one
// does nothing.
void LabelCache::Release(Entry& entry) {
    if (entry.raster.texture) SDL_DestroyTexture(entry.raster.texture);
    SDL_FreeSurface(entry.raster.pixels);
    entry.raster = {};
    entry.composed = false;
}

bool LabelCache::SameLook(const Entry& entry, const LabelRequest& request) {
    return SameBox(entry, request) && entry.floorPixelSize == request.floorPixelSize &&
           entry.bold == request.bold && entry.wrap == request.wrap && entry.align == request.align &&
           entry.text == request.text;
}

// The reference stays valid as other labels are added, but its contents change when this label is
// set again, and Sweep may remove it.
const LabelRaster& LabelCache::Get(const LabelRequest& request, std::uint64_t frame) {
    auto [it, added] = _entries.try_emplace(KeyOf(request.owner));
    Entry& entry = it->second;
    entry.lastUsed = frame;
    // A changed revision alone is not enough: a fade that moves it from 7 to 8 with the same look
    // keeps the texture. The box is compared even at an equal revision, since a new canvas scale
    // does not touch the owner's counter.
    if (added || (entry.revision != request.revision && !SameLook(entry, request)) ||
        !SameBox(entry, request)) {
        Rasterize(entry, request);
    }
    // Stored even when nothing was set, so the next frame skips the full comparison.
    entry.revision = request.revision;
    return entry.raster;
}

bool LabelCache::SameBox(const Entry& entry, const LabelRequest& request) {
    return entry.pixelSize == request.pixelSize && entry.box.width == request.box.width &&
           entry.box.height == request.box.height;
}

Bitmap LabelCache::SetInFonts(const LabelRequest& request, const FittedText& fitted) {
    const TextBlock& block = fitted.block;
    if (block.width <= 0 || block.height <= 0) return {};
    Bitmap pixels(block.width, block.height, {255, 255, 255, 0});
    for (const TextLine& line : block.lines) {
        const int lineLeft = LineOffset(request.align, block.width, line.width);
        for (const TextRun& run : line.runs) {
            TTF_Font* font = _fonts.Font(run.face, fitted.style.pixelSize);
            if (!font || run.utf8.empty()) continue;
            // The font is shared by every label of this face and size, so it is prepared anew for
            // each run.
            PrepareRunFont(font, run.thai);
            SDL_Surface* glyphs =
                TTF_RenderUTF8_Blended(font, run.utf8.c_str(), SDL_Color{255, 255, 255, 255});
            if (!glyphs) continue;
            // A rendering's top lies one font ascent above its baseline. With line top 0, line
            // ascent 30 and font ascent 24, the run starts at row 6, so runs of different faces
            // share a baseline.
            MergeCoverage(pixels, glyphs, lineLeft + run.x, line.top + line.ascent - TTF_FontAscent(font));
            SDL_FreeSurface(glyphs);
        }
    }
    return pixels;
}

void LabelCache::Rasterize(Entry& entry, const LabelRequest& request) {
    ++_rasterizeCount;
    // The request is recorded before anything can fail, so a label that ends up blank is not set
    // again on every frame.
    entry.text = std::string(request.text);
    entry.pixelSize = request.pixelSize;
    entry.floorPixelSize = request.floorPixelSize;
    entry.bold = request.bold;
    entry.wrap = request.wrap;
    entry.box = request.box;
    entry.align = request.align;
    // Tried before Release, because a number composed earlier may reuse the surface and texture it
    // already has.
    if (Compose(entry, request)) return;
    Release(entry);

    const TextStyle style{request.pixelSize, request.bold, request.wrap, request.box.width};
    const FittedText fitted = FitText(_fonts, request.text, style, request.box, request.floorPixelSize);
    entry.pixels = _fonts.Empty() ? BoxText(request.text, style, request.align) : SetInFonts(request, fitted);
    const Bitmap& pixels = entry.pixels;
    if (pixels.Empty()) return;
    SDL_Texture* texture = SDL_CreateTexture(_device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             pixels.Width(), pixels.Height());
    if (!texture) return;
    SDL_UpdateTexture(texture, nullptr, pixels.Data(), pixels.Pitch());
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // No copy is made: the surface points into entry.pixels, which has to stay as it is while the
    // surface lives.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.Data()), pixels.Width(),
                                           pixels.Height(), 32, pixels.Pitch(), SDL_PIXELFORMAT_RGBA32);
    entry.raster = {texture, surface, ++_serials, pixels.Width(), pixels.Height()};
}

// A null strip is remembered as well, so a font that cannot be composed is checked once per size.
const DigitStrip* LabelCache::Strip(int face, int pixelSize) {
    auto [it, added] = _strips.try_emplace({face, pixelSize});
    if (added) {
        TTF_Font* font = _fonts.Font(face, pixelSize);
        // Make measures the font in its current state, so it gets the settings SetInFonts uses for
        // a run that is not Thai.
        if (font) PrepareRunFont(font, false);
        it->second = DigitStrip::Make(font);
    }
    return it->second.get();
}

bool LabelCache::Compose(Entry& entry, const LabelRequest& request) {
    if (!DigitStrip::Composable(request.text) || _fonts.Empty()) return false;
    // Set as the layout would: every digit in one face, on one line at the label's own size.
    const int face = _fonts.FaceFor(static_cast<char32_t>(request.text.front()), request.bold);
    for (char digit : request.text) {
        if (_fonts.FaceFor(static_cast<char32_t>(digit), request.bold) != face) return false;
    }
    const DigitStrip* strip = Strip(face, request.pixelSize);
    if (!strip) return false;
    const int width = strip->Width(request.text);
    const int height = strip->Height();
    // A box width of 0 or less sets no limit.
    if (request.box.width > 0 && width > request.box.width) return false;  // it shrinks to fit

    // Only a composed entry's surface can be written again; the other kind borrows its pixels. In
    // a box 120 wide, going from 99 to 100 reuses the 120-wide surface, while a new strip height
    // needs a new one.
    SDL_Surface* held = entry.composed ? entry.raster.pixels : nullptr;
    if (!held || held->w < width || held->h != height) {
        Release(entry);
        entry.pixels = {};
        // Room for the widest number the box shows, so a number growing a digit keeps its texture.
        const int room = std::max(width, request.box.width);
        SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, room, height, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Texture* texture = pixels ? SDL_CreateTexture(_device, SDL_PIXELFORMAT_RGBA32,
                                                          SDL_TEXTUREACCESS_STATIC, room, height)
                                      : nullptr;
        // The entry is already released here, so Rasterize can go on to the general path.
        if (!texture) {
            SDL_FreeSurface(pixels);
            return false;
        }
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        entry.raster.texture = texture;
        entry.raster.pixels = pixels;
        entry.composed = true;
    }
    strip->Compose(request.text, entry.raster.pixels);
    // The whole texture is uploaded, so the cleared area right of a shorter number replaces the
    // old digits there.
    SDL_UpdateTexture(entry.raster.texture, nullptr, entry.raster.pixels->pixels, entry.raster.pixels->pitch);
    // The texture pointer can stay the same from number to number; the new serial is what tells
    // the pixels changed.
    entry.raster.serial = ++_serials;
    // The size of the number, not of the texture, which may be wider.
    entry.raster.width = width;
    entry.raster.height = height;
    return true;
}

// Strips are not swept; they last as long as the cache.
void LabelCache::Sweep(std::uint64_t frame, std::uint64_t idleFrames) {
    for (auto it = _entries.begin(); it != _entries.end();) {
        const ObjectId owner{static_cast<std::uint32_t>(it->first >> 32),
                             static_cast<std::uint32_t>(it->first)};
        // With 60 idle frames, a label last used at frame 100 stays at 160 and goes at 161. The
        // subtraction is unsigned, so a frame earlier than the last use wraps to a huge count and
        // drops the label.
        if (Object::Resolve(owner) == nullptr || frame - it->second.lastUsed > idleFrames) {
            Release(it->second);
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
