#include "engine/render/painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/added_light.h"
#include "engine/render/label_cache.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr float kAxisTolerance = 0.01f;
// Pre-scaled pictures not drawn for this many frames are let go.
constexpr std::uint64_t kScaledIdleFrames = 120;
// Kept pictures (and their map entries) let go and held for the next ones.
constexpr std::size_t kSpareLimit = 256;
// Added light is copied from pictures of its texture at every size up to this.
constexpr int kAddedLargest = 64;
// Spare pictures made with the painter: so many of each side (3.6 MB in all).
struct MadeAhead {
    int side, count;
};
constexpr MadeAhead kMadeAhead[] = {{32, 16}, {64, 16}, {96, 16}, {128, 16}, {192, 4}, {256, 4}};
// A picture drawn the same way this many frames in a row is kept: an effect growing or fading
// shows a size or tint for a frame or two, a steady screen for good.
constexpr int kKeptAfterFrames = 4;
// Sizes asked for in a frame that are remembered for the next (more go unkept that frame).
constexpr std::size_t kAskedLimit = 2048;
// The largest copy scaled through the scratch picture; a larger one is left to the renderer.
constexpr int kScratchLimit = 4096;

int CeilDiv(int numerator, int denominator) {
    return denominator > 0 ? (numerator + denominator - 1) / denominator : numerator;
}

bool WholeTexels(const Rect& source) {
    const auto whole = [](float edge) { return std::abs(edge - std::round(edge)) < kAxisTolerance; };
    return whole(source.x) && whole(source.y) && whole(source.x + source.width) &&
           whole(source.y + source.height);
}

Rect WholeTexelsAround(const Rect& source) {
    const float left = std::floor(source.x + kAxisTolerance);
    const float top = std::floor(source.y + kAxisTolerance);
    return {left, top, std::ceil(source.x + source.width - kAxisTolerance) - left,
            std::ceil(source.y + source.height - kAxisTolerance) - top};
}

// The local rectangle in which `around` shows as `source` shows in `local`: texture columns run
// with local x, texture rows against local y.
Rect LocalRectShowing(const Rect& local, const Rect& source, const Rect& around) {
    const float perColumn = local.width / source.width;
    const float perRow = local.height / source.height;
    const float x = local.x - (source.x - around.x) * perColumn;
    const float y = local.y - (around.y + around.height - source.y - source.height) * perRow;
    return {x, y, around.width * perColumn, around.height * perRow};
}

bool EveryPixelOpaque(const Bitmap& pixels) {
    for (int y = 0; y < pixels.Height(); ++y) {
        for (int x = 0; x < pixels.Width(); ++x) {
            if (pixels.At(x, y).a != 255) return false;
        }
    }
    return true;
}

std::uint32_t PackedTint(SDL_Color tint) {
    return static_cast<std::uint32_t>(tint.r) << 24 | static_cast<std::uint32_t>(tint.g) << 16 |
           static_cast<std::uint32_t>(tint.b) << 8 | tint.a;
}

SDL_Color ToSdl(Color colour) {
    auto channel = [](float value) {
        return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
    };
    return {channel(colour.r), channel(colour.g), channel(colour.b), channel(colour.a)};
}

void Modulate(SDL_Texture* texture, SDL_Color colour) {
    SDL_SetTextureColorMod(texture, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(texture, colour.a);
}

std::shared_ptr<const Texture> MakeMissingPicture() {
    constexpr int kSize = 16;
    constexpr int kCheck = 4;
    Bitmap checks(kSize, kSize, {0, 0, 0, 255});
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            if ((x / kCheck + y / kCheck) % 2 == 0) checks.Set(x, y, {255, 0, 255, 255});
        }
    }
    return Texture::FromBitmap(std::move(checks), "missing");
}

}  // namespace

struct Painter::Look {
    SDL_Rect from;  // texels
    int width, height;
    int flip;  // SDL_RendererFlip bits
    SDL_Color tint;
};

Painter::Painter(SDL_Renderer* device, SDL_Surface* offscreen)
    : _device(device),
      _offscreen(offscreen),
      _spares(device, kSpareLimit),
      _missing(MakeMissingPicture()),
      _white(Texture::FromBitmap(Bitmap(1, 1, {255, 255, 255, 255}), "white")) {
    SDL_RendererInfo info{};
    _software = SDL_GetRendererInfo(device, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    _askedNow.reserve(kAskedLimit);
    _askedBefore.reserve(kAskedLimit);
    _scaled.reserve(kSpareLimit * 4);
    _spareEntries.reserve(kSpareLimit);
    if (!_software) return;
    // Effects first shown in the middle of play (sizes up to 256 pixels) keep their pictures in
    // these, and in these map entries, rather than allocate then.
    for (const MadeAhead& ahead : kMadeAhead) _spares.MakeAhead(ahead.side, ahead.count);
    for (std::size_t i = 0; i < kSpareLimit; ++i) {
        const ScaledKey key{0, static_cast<int>(i), 0, 0, 0, 0, 0, 0, 0};
        _scaled.emplace(key, Scaled{});
        _spareEntries.push_back(_scaled.extract(key));
    }
}

Painter::~Painter() {
    ReleasePicture();
    for (Scratch& scratch : _scratches) {
        SDL_FreeSurface(scratch.pixels);
        if (scratch.texture) SDL_DestroyTexture(scratch.texture);
    }
    for (auto& [key, scaled] : _scaled) SparePictures::Destroy(scaled.picture);
    for (auto& [serial, sizes] : _addedSizes) SDL_FreeSurface(sizes.pixels);
    for (auto& [serial, upload] : _uploads) {
        SDL_DestroyTexture(upload.device);
        SDL_FreeSurface(upload.pixels);
    }
}

void Painter::BeginFrame(const CanvasMapping& mapping) {
    _mapping = mapping;
    _drawCount = 0;
    ++_frames;
    std::swap(_askedNow, _askedBefore);
    _askedNow.clear();
    std::sort(_askedBefore.begin(), _askedBefore.end());
    SDL_RenderSetClipRect(_device, nullptr);
    SDL_SetRenderDrawColor(_device, 0, 0, 0, 255);
    SDL_RenderClear(_device);
    SetClip(std::nullopt);
    if (_background != Color::Black()) {
        const SDL_Color colour = ToSdl(_background);
        SDL_SetRenderDrawColor(_device, colour.r, colour.g, colour.b, 255);
        SDL_RenderFillRect(_device, nullptr);
    }
}

void Painter::SetClip(const std::optional<Rect>& canvasRect) {
    Rect pixels = _mapping.Viewport();
    if (canvasRect) {
        const Vec2 a = _mapping.ToPixels(canvasRect->Min());
        const Vec2 b = _mapping.ToPixels(canvasRect->Max());
        pixels = Intersect(
            pixels, {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)});
    }
    const int left = static_cast<int>(std::lround(pixels.x));
    const int top = static_cast<int>(std::lround(pixels.y));
    const SDL_Rect clip{left, top, static_cast<int>(std::lround(pixels.x + pixels.width)) - left,
                        static_cast<int>(std::lround(pixels.y + pixels.height)) - top};
    SDL_RenderSetClipRect(_device, &clip);
    _clip = {static_cast<float>(clip.x), static_cast<float>(clip.y), static_cast<float>(clip.w),
             static_cast<float>(clip.h)};
}

// Spans are half-open: a rectangle ending at the clip's first column (a note waiting just
// beside the view) covers none of its pixels.
bool Painter::OffClip(Vec2 low, Vec2 high) const {
    return high.x <= _clip.x || high.y <= _clip.y || low.x >= _clip.x + _clip.width ||
           low.y >= _clip.y + _clip.height;
}

bool Painter::OffClip(Vec2 origin, Vec2 alongX, Vec2 alongY) const {
    const Vec2 far = origin + alongX + alongY;
    const Vec2 low{std::min({origin.x, origin.x + alongX.x, origin.x + alongY.x, far.x}),
                   std::min({origin.y, origin.y + alongX.y, origin.y + alongY.y, far.y})};
    const Vec2 high{std::max({origin.x, origin.x + alongX.x, origin.x + alongY.x, far.x}),
                    std::max({origin.y, origin.y + alongX.y, origin.y + alongY.y, far.y})};
    return OffClip(low, high);
}

const Painter::Upload* Painter::DeviceTexture(const Texture& texture) {
    if (auto found = _uploads.find(texture.Serial()); found != _uploads.end())
        return found->second.device ? &found->second : nullptr;
    const Bitmap& pixels = texture.Pixels();
    Upload upload{texture.weak_from_this(), nullptr, nullptr, texture.Serial(), &texture == _missing.get()};
    upload.device = SDL_CreateTexture(_device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                      pixels.Width(), pixels.Height());
    if (upload.device) {
        SDL_UpdateTexture(upload.device, nullptr, pixels.Data(), pixels.Pitch());
        upload.opaque = EveryPixelOpaque(pixels);
        // Blending an opaque pixel gives the pixel itself, at several times the cost; only a
        // see-through tint blends it, and that is drawn from a picture of its own.
        SDL_SetTextureBlendMode(upload.device,
                                upload.opaque && _software ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        // The checks of the missing picture stay sharp; everything else is filtered.
        SDL_SetTextureScaleMode(upload.device, upload.nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        // The texture's own pixels, which it keeps as long as it lives, for scaling without the renderer.
        upload.pixels =
            SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.Data()), pixels.Width(),
                                               pixels.Height(), 32, pixels.Pitch(), SDL_PIXELFORMAT_RGBA32);
    }
    const Upload& kept = _uploads.emplace(texture.Serial(), upload).first->second;
    return kept.device ? &kept : nullptr;
}

void Painter::ReleaseUnused() {
    for (auto it = _scaled.begin(); it != _scaled.end();) {
        it = it->second.lastFrame + kScaledIdleFrames < _frames ? LetGo(it) : std::next(it);
    }
    for (auto it = _uploads.begin(); it != _uploads.end();) {
        if (it->second.texture.expired()) {
            if (auto sizes = _addedSizes.find(it->first); sizes != _addedSizes.end()) {
                SDL_FreeSurface(sizes->second.pixels);
                _addedSizes.erase(sizes);
            }
            SDL_DestroyTexture(it->second.device);
            SDL_FreeSurface(it->second.pixels);
            it = _uploads.erase(it);
        } else {
            ++it;
        }
    }
}

void Painter::DrawTexture(const Texture& texture, const Rect& source, const Affine2D& toCanvas,
                          const Rect& localRect, Color colour) {
    // A plain coloured rectangle is a fill: stretching a one-texel texture over it costs the
    // software renderer a scaled copy of every pixel.
    if (&texture == _white.get() && FillAxisAligned(toCanvas, localRect, colour)) return;
    const Upload* upload = DeviceTexture(texture);
    if (!upload) return;
    Copy(upload->device, {static_cast<float>(texture.Width()), static_cast<float>(texture.Height())}, source,
         toCanvas, localRect, colour, upload);
}

void Painter::DrawRaster(const LabelRaster& raster, const Affine2D& toCanvas, const Rect& localRect,
                         Color colour) {
    const Vec2 size{static_cast<float>(raster.width), static_cast<float>(raster.height)};
    const Upload upload{{}, raster.texture, raster.pixels, raster.serial, false, false};
    Copy(raster.texture, size, {0.0f, 0.0f, size.x, size.y}, toCanvas, localRect, colour,
         raster.pixels ? &upload : nullptr);
}

const Texture& Painter::MissingPicture(std::string_view resourcePath, std::string_view reason) {
    if (_reportedMissing.emplace(resourcePath).second) {
        LogError("FAILED Renderer texture: " + std::string(resourcePath) + " (" + std::string(reason) + ")");
    }
    return *_missing;
}

void Painter::DrawMissing(const Affine2D& toCanvas, const Rect& localRect, std::string_view resourcePath,
                          std::string_view reason) {
    const Texture& checks = MissingPicture(resourcePath, reason);
    const float size = static_cast<float>(checks.Width());
    DrawTexture(checks, {0.0f, 0.0f, size, size}, toCanvas, localRect, Color::White());
}

bool Painter::FillAxisAligned(const Affine2D& toCanvas, const Rect& localRect, Color colour) {
    const SDL_Color tint = ToSdl(colour);
    if (tint.a == 0 || localRect.Empty()) return true;
    // The software renderer blends a fill pixel by pixel at several times the cost of blitting
    // a picture of it: a see-through fill is copied from one (the white texel, tinted).
    if (_software && tint.a != 255) return false;
    const Vec2 origin = _mapping.ToPixels(toCanvas.Apply(localRect.Min()));
    const Vec2 alongX =
        _mapping.ToPixels(toCanvas.Apply({localRect.x + localRect.width, localRect.y})) - origin;
    const Vec2 alongY =
        _mapping.ToPixels(toCanvas.Apply({localRect.x, localRect.y + localRect.height})) - origin;
    if (std::abs(alongX.y) >= kAxisTolerance || std::abs(alongY.x) >= kAxisTolerance) return false;
    if (OffClip(origin, alongX, alongY)) return true;
    const SDL_FRect destination{std::min(origin.x, origin.x + alongX.x),
                                std::min(origin.y, origin.y + alongY.y), std::abs(alongX.x),
                                std::abs(alongY.y)};
    ++_drawCount;
    // Blending an opaque colour gives the colour itself, at several times the cost.
    SDL_SetRenderDrawBlendMode(_device, tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_device, tint.r, tint.g, tint.b, tint.a);
    SDL_RenderFillRectF(_device, &destination);
    return true;
}

// Upright placements (the common case) go through the renderer's copy, which the software
// renderer turns into a fast blit; rotated or skewed ones become two triangles, which take exact
// coordinates.
void Painter::Copy(SDL_Texture* texture, Vec2 textureSize, const Rect& source, const Affine2D& toCanvas,
                   const Rect& localRect, Color colour, const Upload* upload) {
    const SDL_Color tint = ToSdl(colour);
    if (tint.a == 0 || localRect.Empty() || source.Empty()) return;
    const Affine2D& m = toCanvas;
    const auto pixelsOf = [&](const Rect& local, Vec2& origin, Vec2& alongX, Vec2& alongY) {
        origin = _mapping.ToPixels(m.Apply(local.Min()));
        alongX = _mapping.ToPixels(m.Apply({local.x + local.width, local.y})) - origin;
        alongY = _mapping.ToPixels(m.Apply({local.x, local.y + local.height})) - origin;
    };
    Vec2 origin, alongX, alongY;
    pixelsOf(localRect, origin, alongX, alongY);
    if (OffClip(origin, alongX, alongY)) return;
    ++_drawCount;
    if (std::abs(alongX.y) >= kAxisTolerance || std::abs(alongY.x) >= kAxisTolerance) {
        DrawQuad(texture, textureSize, source, origin, alongX, alongY, tint);
        return;
    }
    if (WholeTexels(source)) {
        CopyUpright(texture, source, origin, alongX, alongY, tint, upload);
        return;
    }
    // A part of texels (a fill or a crop that ends inside one): the whole texels around it, placed
    // where they would show, with the drawing limited to the part.
    const Rect around = WholeTexelsAround(source);
    Vec2 grownOrigin, grownX, grownY;
    pixelsOf(LocalRectShowing(localRect, source, around), grownOrigin, grownX, grownY);
    const Vec2 far = origin + alongX + alongY;
    const int left = static_cast<int>(std::lround(std::min(origin.x, far.x)));
    const int top = static_cast<int>(std::lround(std::min(origin.y, far.y)));
    const SDL_Rect part{left, top, static_cast<int>(std::lround(std::max(origin.x, far.x))) - left,
                        static_cast<int>(std::lround(std::max(origin.y, far.y))) - top};
    const SDL_Rect clip{static_cast<int>(_clip.x), static_cast<int>(_clip.y), static_cast<int>(_clip.width),
                        static_cast<int>(_clip.height)};
    SDL_Rect shown;
    if (!SDL_IntersectRect(&part, &clip, &shown)) return;
    SDL_RenderSetClipRect(_device, &shown);
    CopyUpright(texture, around, grownOrigin, grownX, grownY, tint, upload);
    SDL_RenderSetClipRect(_device, &clip);
}

void Painter::CopyUpright(SDL_Texture* texture, const Rect& source, Vec2 origin, Vec2 alongX, Vec2 alongY,
                          SDL_Color tint, const Upload* upload) {
    const SDL_FRect destination{std::min(origin.x, origin.x + alongX.x),
                                std::min(origin.y, origin.y + alongY.y), std::abs(alongX.x),
                                std::abs(alongY.y)};
    const int left = static_cast<int>(std::lround(source.x));
    const int top = static_cast<int>(std::lround(source.y));
    const SDL_Rect from{left, top, std::max(1, static_cast<int>(std::lround(source.x + source.width)) - left),
                        std::max(1, static_cast<int>(std::lround(source.y + source.height)) - top)};
    // Local y points up and pixel y down, so an unmirrored node has alongY pointing up the screen.
    const int flip = (alongX.x < 0.0f ? SDL_FLIP_HORIZONTAL : 0) | (alongY.y > 0.0f ? SDL_FLIP_VERTICAL : 0);
    const int width = static_cast<int>(destination.w);  // sizes as the renderer rounds them
    const int height = static_cast<int>(destination.h);
    const bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255;
    if (_software && upload && (tinted || flip != 0 || width != from.w || height != from.h)) {
        if (width <= 0 || height <= 0) return;  // the renderer draws nothing there either
        // The software renderer makes and frees pictures for every scaled blended copy and every
        // flipped one, and tints through a slow general blit: all three come from a picture of
        // the drawn size, flip and tint instead, which it copies with its fast blended blit.
        const Look look{from, width, height, flip, tint};
        PixelBox lit{0, 0, width, height};
        SDL_Texture* picture = PreScaled(*upload, look, lit);
        if (!picture) {
            picture = InScratch(*upload, look, false);
            lit = {0, 0, width, height};
        }
        if (picture) {
            CopyLit(picture, lit, destination.x, destination.y);
            return;
        }
    }
    Modulate(texture, tint);
    if (flip == 0) {
        SDL_RenderCopyF(_device, texture, &from, &destination);
    } else {
        SDL_RenderCopyExF(_device, texture, &from, &destination, 0.0, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
    }
}

void Painter::DrawQuad(SDL_Texture* texture, Vec2 textureSize, const Rect& source, Vec2 origin, Vec2 alongX,
                       Vec2 alongY, SDL_Color tint) {
    const float u0 = source.x / textureSize.x;
    const float u1 = (source.x + source.width) / textureSize.x;
    const float v0 = source.y / textureSize.y;
    const float v1 = (source.y + source.height) / textureSize.y;
    // Texture rows run down while local y runs up: the rectangle's bottom shows the source's last row.
    const Vec2 corners[4] = {origin, origin + alongX, origin + alongX + alongY, origin + alongY};
    const SDL_FPoint uvs[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) vertices[i] = {{corners[i].x, corners[i].y}, tint, uvs[i]};
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    Modulate(texture, {255, 255, 255, 255});
    SDL_RenderGeometry(_device, texture, vertices, 4, kIndices, 6);
}

std::size_t Painter::ScaledKeyHash::operator()(const ScaledKey& key) const {
    std::size_t hash = std::hash<std::uint64_t>{}(key.serial);
    for (int part : {key.x, key.y, key.w, key.h, key.width, key.height, key.flip})
        hash = hash * 1000003u ^ std::hash<int>{}(part);
    hash = hash * 1000003u ^ std::hash<std::uint32_t>{}(key.tint);
    return hash;
}

SDL_Texture* Painter::PreScaled(const Upload& upload, const Look& look, PixelBox& lit) {
    // A graphics card scales, flips and tints as it copies, for nothing.
    if (!_software || look.width <= 0 || look.height <= 0) return nullptr;
    const ScaledKey key{upload.serial, look.from.x, look.from.y, look.from.w,          look.from.h,
                        look.width,    look.height, look.flip,   PackedTint(look.tint)};
    if (auto found = _scaled.find(key); found != _scaled.end()) {
        found->second.lastFrame = _frames;
        lit = found->second.lit;
        return found->second.picture.texture;
    }
    // Kept only once asked for kKeptAfterFrames frames in a row: a size or tint an animation
    // passes through is not worth a picture, and remembering it costs no allocation.
    const auto before = std::lower_bound(_askedBefore.begin(), _askedBefore.end(), Asked{key, 0});
    const int frames = 1 + (before != _askedBefore.end() && before->key == key ? before->frames : 0);
    if (frames < kKeptAfterFrames) {
        if (_askedNow.size() < _askedNow.capacity()) _askedNow.push_back({key, frames});
        return nullptr;
    }
    // A part of a picture drawn at a new size is most often a gauge that has grown: its picture
    // of the old part is done with, and the new one is made with room for the whole picture at
    // this scale, so the next parts it grows to are painted into it.
    LetGoOutgrown(key);
    const int wholeWidth = upload.pixels ? upload.pixels->w : look.from.w;
    const int wholeHeight = upload.pixels ? upload.pixels->h : look.from.h;
    const int roomWidth = std::clamp(CeilDiv(look.width * wholeWidth, look.from.w), look.width,
                                     std::max(look.width, kScratchLimit));
    const int roomHeight = std::clamp(CeilDiv(look.height * wholeHeight, look.from.h), look.height,
                                      std::max(look.height, kScratchLimit));
    const DevicePicture picture =
        _spares.Take(look.width, look.height, roomWidth, roomHeight, Opaque(upload, look));
    // A failure is kept too, not retried every frame.
    Scaled& kept = Keep(key, Scaled{picture, _frames, {0, 0, look.width, look.height}});
    lit = kept.lit;
    if (!picture.texture) return nullptr;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(picture.texture, nullptr, &pixels, &pitch) != 0) return picture.texture;
    Paint(upload, look, picture.pixels);
    SDL_UnlockTexture(picture.texture);
    kept.lit = lit = LitPart(*picture.pixels, look.width, look.height);
    return picture.texture;
}

Painter::ScaledPictures::iterator Painter::LetGo(ScaledPictures::iterator kept) {
    _spares.Give(std::exchange(kept->second.picture, {}));
    const auto next = std::next(kept);
    if (_spareEntries.size() < _spareEntries.capacity()) {
        _spareEntries.push_back(_scaled.extract(kept));
    } else {
        _scaled.erase(kept);
    }
    return next;
}

void Painter::LetGoOutgrown(const ScaledKey& key) {
    for (auto it = _scaled.begin(); it != _scaled.end();) {
        const ScaledKey& other = it->first;
        const bool outgrown = other.serial == key.serial && other.x == key.x && other.y == key.y &&
                              other.flip == key.flip && other.tint == key.tint &&
                              it->second.lastFrame < _frames;
        it = outgrown ? LetGo(it) : std::next(it);
    }
}

Painter::Scaled& Painter::Keep(const ScaledKey& key, const Scaled& scaled) {
    if (_spareEntries.empty()) return _scaled.emplace(key, scaled).first->second;
    ScaledPictures::node_type entry = std::move(_spareEntries.back());
    _spareEntries.pop_back();
    entry.key() = key;
    entry.mapped() = scaled;
    return _scaled.insert(std::move(entry)).position->second;
}

PixelBox Painter::LitPart(const SDL_Surface& pixels, int width, int height) {
    const auto* rows = static_cast<const std::uint8_t*>(pixels.pixels);
    return BoxWhere(width, height, [&](int x, int y) { return rows[y * pixels.pitch + x * 4 + 3] != 0; });
}

void Painter::CopyLit(SDL_Texture* picture, const PixelBox& lit, float x, float y) {
    // A blended copy leaves the pixels under a clear one as they are: only the lit part is copied.
    if (lit.width <= 0 || lit.height <= 0) return;
    const SDL_Rect shown{lit.x, lit.y, lit.width, lit.height};
    const SDL_FRect at{static_cast<float>(static_cast<int>(x) + lit.x),
                       static_cast<float>(static_cast<int>(y) + lit.y), static_cast<float>(lit.width),
                       static_cast<float>(lit.height)};
    SDL_RenderCopyF(_device, picture, &shown, &at);
}

void Painter::Paint(const Upload& upload, const Look& look, SDL_Surface* into, int left) {
    // The stretch is what the renderer's own scaled copy computes (it stretches with these very
    // functions), minus the pictures it makes and frees around it.
    SDL_Rect to{left, 0, look.width, look.height};
    SDL_Rect part = look.from;
    auto* target = static_cast<std::uint8_t*>(into->pixels) + left * 4;
    const SDL_Color tint = look.tint;
    if (look.from.w == 1 && look.from.h == 1) {  // one texel over all of it: a fill
        const std::uint8_t* texel = static_cast<const std::uint8_t*>(upload.pixels->pixels) +
                                    part.y * upload.pixels->pitch + part.x * 4;
        const std::uint8_t tinted[4] = {static_cast<std::uint8_t>(texel[0] * tint.r / 255),
                                        static_cast<std::uint8_t>(texel[1] * tint.g / 255),
                                        static_cast<std::uint8_t>(texel[2] * tint.b / 255),
                                        static_cast<std::uint8_t>(texel[3] * tint.a / 255)};
        std::uint32_t value = 0;
        std::memcpy(&value, tinted, sizeof value);
        SDL_FillRect(into, &to, value);
        return;
    }
    if (look.width == look.from.w && look.height == look.from.h) {
        const auto* pixels = static_cast<const std::uint8_t*>(upload.pixels->pixels);
        for (int y = 0; y < look.height; ++y) {
            std::memcpy(target + y * into->pitch, pixels + (part.y + y) * upload.pixels->pitch + part.x * 4,
                        static_cast<std::size_t>(look.width) * 4);
        }
    } else if (upload.nearest) {
        SDL_SoftStretch(upload.pixels, &part, into, &to);
    } else {
        SDL_SoftStretchLinear(upload.pixels, &part, into, &to);
    }
    const bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255;
    for (int y = 0; y < look.height && (tinted || (look.flip & SDL_FLIP_HORIZONTAL) != 0); ++y) {
        std::uint8_t* row = target + y * into->pitch;
        // The renderer's modulation: each channel times the tint's, over 255.
        for (int x = 0; tinted && x < look.width; ++x) {
            std::uint8_t* pixel = row + x * 4;
            pixel[0] = static_cast<std::uint8_t>(pixel[0] * tint.r / 255);
            pixel[1] = static_cast<std::uint8_t>(pixel[1] * tint.g / 255);
            pixel[2] = static_cast<std::uint8_t>(pixel[2] * tint.b / 255);
            pixel[3] = static_cast<std::uint8_t>(pixel[3] * tint.a / 255);
        }
        if ((look.flip & SDL_FLIP_HORIZONTAL) != 0) {
            auto* first = reinterpret_cast<std::uint32_t*>(row);
            std::reverse(first, first + look.width);
        }
    }
    if ((look.flip & SDL_FLIP_VERTICAL) != 0) {
        for (int y = 0; y < look.height / 2; ++y) {
            std::uint8_t* upper = target + y * into->pitch;
            std::swap_ranges(upper, upper + look.width * 4, target + (look.height - 1 - y) * into->pitch);
        }
    }
}

bool Painter::Opaque(const Upload& upload, const Look& look) {
    return upload.opaque && look.tint.a == 255;
}

SDL_Texture* Painter::InScratch(const Upload& upload, const Look& look, bool additive) {
    if (!_software || !upload.pixels) return nullptr;
    // The renderer forgets how it copies a picture (and allocates to learn it again) whenever it
    // is blended differently from the time before: a scratch picture for each blend keeps both.
    const std::size_t which = additive ? 1 : Opaque(upload, look) ? 2 : 0;
    Scratch& scratch = _scratches[which];
    if (look.width > scratch.width || look.height > scratch.height) {
        if (look.width > kScratchLimit || look.height > kScratchLimit) return nullptr;
        SDL_FreeSurface(scratch.pixels);
        if (scratch.texture) SDL_DestroyTexture(scratch.texture);
        scratch = {nullptr, nullptr, std::max(look.width, scratch.width),
                   std::max(look.height, scratch.height)};
        scratch.texture = SDL_CreateTexture(_device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                            scratch.width, scratch.height);
        void* pixels = nullptr;
        int pitch = 0;
        if (scratch.texture && SDL_LockTexture(scratch.texture, nullptr, &pixels, &pitch) == 0) {
            scratch.pixels = SDL_CreateRGBSurfaceWithFormatFrom(pixels, scratch.width, scratch.height, 32,
                                                                pitch, SDL_PIXELFORMAT_RGBA32);
            SDL_UnlockTexture(scratch.texture);
        }
        if (!scratch.pixels) {
            if (scratch.texture) SDL_DestroyTexture(scratch.texture);
            scratch = {};
            return nullptr;
        }
        constexpr SDL_BlendMode kBlends[] = {SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD, SDL_BLENDMODE_NONE};
        SDL_SetTextureBlendMode(scratch.texture, kBlends[which]);
    }
    // Locking waits for the copies already queued from the scratch picture to be drawn.
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(scratch.texture, nullptr, &pixels, &pitch) != 0) return nullptr;
    Paint(upload, look, scratch.pixels);
    SDL_UnlockTexture(scratch.texture);
    return scratch.texture;
}

void Painter::DrawTriangles(const Texture& texture, std::span<const TexturedVertex> vertices,
                            std::span<const int> indices, const Affine2D& toCanvas, Color colour) {
    const Upload* upload = DeviceTexture(texture);
    SDL_Texture* device = upload ? upload->device : nullptr;
    const SDL_Color tint = ToSdl(colour);
    if (!device || tint.a == 0 || vertices.empty() || indices.empty()) return;
    const float width = static_cast<float>(texture.Width());
    const float height = static_cast<float>(texture.Height());
    _vertices.clear();
    constexpr float kFar = std::numeric_limits<float>::infinity();
    Vec2 low{kFar, kFar};
    Vec2 high{-kFar, -kFar};
    for (const TexturedVertex& vertex : vertices) {
        const Vec2 pixel = _mapping.ToPixels(toCanvas.Apply(vertex.position));
        low = {std::min(low.x, pixel.x), std::min(low.y, pixel.y)};
        high = {std::max(high.x, pixel.x), std::max(high.y, pixel.y)};
        _vertices.push_back({{pixel.x, pixel.y}, tint, {vertex.texel.x / width, vertex.texel.y / height}});
    }
    if (OffClip(low, high)) return;
    ++_drawCount;
    Modulate(device, {255, 255, 255, 255});
    SDL_RenderGeometry(_device, device, _vertices.data(), static_cast<int>(_vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

const SDL_Surface* Painter::AddedAtSize(const Upload& upload, int side, SDL_Rect& slot) {
    if (side < 1 || side > kAddedLargest || !upload.pixels) return nullptr;
    auto [entry, made] = _addedSizes.try_emplace(upload.serial);
    AddedSizes& sizes = entry->second;
    if (made) {
        sizes.pixels = SDL_CreateRGBSurfaceWithFormat(0, kAddedLargest * (kAddedLargest + 1) / 2,
                                                      kAddedLargest, 32, SDL_PIXELFORMAT_RGBA32);
    }
    if (!sizes.pixels) return nullptr;
    // Size k sits after the sizes below it.
    slot = {side * (side - 1) / 2, 0, side, side};
    const std::uint64_t bit = std::uint64_t{1} << (side - 1);
    if ((sizes.painted & bit) == 0) {
        const SDL_Rect whole{0, 0, upload.pixels->w, upload.pixels->h};
        Paint(upload, Look{whole, side, side, 0, {255, 255, 255, 255}}, sizes.pixels, slot.x);
        sizes.painted |= bit;
    }
    return sizes.pixels;
}

void Painter::DrawSquares(const Texture& texture, std::span<const TintedSquare> squares, BlendMode blend) {
    const Upload* upload = DeviceTexture(texture);
    if (!upload) return;
    SDL_Texture* device = upload->device;
    const SDL_BlendMode mode = blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    const SDL_Rect whole{0, 0, texture.Width(), texture.Height()};
    const float pixelsPerUnit = _mapping.Scale();
    // Each square is a copy of the whole texture: the software renderer blits copies, while it
    // rasterizes every triangle of geometry. Squares drawn alike two frames in a row come from
    // pictures kept that way, the others are painted into a scratch picture.
    for (const TintedSquare& square : squares) {
        const SDL_Color tint = ToSdl(square.color);
        if (tint.a == 0 || square.size <= 0.0f) continue;
        const Vec2 centre = _mapping.ToPixels(square.center);
        const float side = square.size * pixelsPerUnit;
        const SDL_FRect at{centre.x - side * 0.5f, centre.y - side * 0.5f, side, side};
        const int pixels = static_cast<int>(side);
        if (pixels <= 0 || OffClip({at.x, at.y}, {at.x + at.w, at.y + at.h})) continue;
        ++_drawCount;
        // Added light offscreen is added by the painter itself, from the texture's picture at
        // that size: the renderer adds through its general blit, several times slower.
        if (_offscreen && mode == SDL_BLENDMODE_ADD) {
            SDL_Rect slot;
            if (const SDL_Surface* sizes = AddedAtSize(*upload, pixels, slot)) {
                SDL_RenderFlush(_device);  // what is queued lies below
                // Placed where the renderer places a copy: its corner cut to whole pixels.
                AddLight(*sizes, slot, tint, *_offscreen, static_cast<int>(at.x), static_cast<int>(at.y),
                         {static_cast<int>(_clip.x), static_cast<int>(_clip.y), static_cast<int>(_clip.width),
                          static_cast<int>(_clip.height)});
                continue;
            }
        }
        if (_software) {
            const Look look{whole, pixels, pixels, 0, tint};
            PixelBox lit{0, 0, pixels, pixels};
            SDL_Texture* picture = mode == SDL_BLENDMODE_BLEND ? PreScaled(*upload, look, lit) : nullptr;
            if (!picture) {
                picture = InScratch(*upload, look, mode == SDL_BLENDMODE_ADD);
                lit = {0, 0, pixels, pixels};
            }
            if (picture) {
                // Kept pictures blend normally; the additive scratch picture keeps its own blend.
                CopyLit(picture, lit, at.x, at.y);
                continue;
            }
        }
        Modulate(device, tint);
        // The blend mode is read when the copy is queued, so the usual mode can come back at once.
        SDL_SetTextureBlendMode(device, mode);
        SDL_RenderCopyF(_device, device, &whole, &at);
        SDL_SetTextureBlendMode(device, SDL_BLENDMODE_BLEND);
    }
}

void Painter::DrawPicture(int width, int height, std::span<const std::uint8_t> rgba) {
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4) return;
    if (!_picture || _pictureWidth != width || _pictureHeight != height) {
        ReleasePicture();
        _picture =
            SDL_CreateTexture(_device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width, height);
        if (!_picture) {
            LogError(std::string("FAILED Renderer picture: cannot make a device texture: ") + SDL_GetError());
            return;
        }
        SDL_SetTextureBlendMode(_picture, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(_picture, SDL_ScaleModeLinear);
        _pictureWidth = width;
        _pictureHeight = height;
    }
    SDL_UpdateTexture(_picture, nullptr, rgba.data(), width * 4);
    const Rect viewport = _mapping.Viewport();
    const float scale =
        std::min(viewport.width / static_cast<float>(width), viewport.height / static_cast<float>(height));
    const float shownWidth = static_cast<float>(width) * scale;
    const float shownHeight = static_cast<float>(height) * scale;
    const SDL_FRect destination{viewport.x + (viewport.width - shownWidth) * 0.5f,
                                viewport.y + (viewport.height - shownHeight) * 0.5f, shownWidth, shownHeight};
    ++_drawCount;
    SDL_RenderCopyF(_device, _picture, nullptr, &destination);
}

void Painter::ReleasePicture() {
    if (_picture) SDL_DestroyTexture(_picture);
    _picture = nullptr;
    _pictureWidth = 0;
    _pictureHeight = 0;
}

}  // namespace engine
