// Draws textured shapes given in a node's local space onto the output, through the canvas
// mapping. The only part of the engine that issues SDL draw calls; everything above it speaks
// canvas units (y up) and Color.
//
// Each frame: BeginFrame (clears to black and limits drawing to the canvas's viewport, so the
// letterbox bars stay black), then any number of draws, in order, back to front.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/canvas_mapping.h"
#include "engine/render/pixel_box.h"
#include "engine/render/rect.h"
#include "engine/render/spare_pictures.h"
#include "engine/render/textured_vertex.h"
#include "engine/render/tinted_square.h"

struct SDL_Color;
struct SDL_Rect;
struct SDL_Surface;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class Texture;
struct LabelRaster;

class Painter {
public:
    // `offscreen`: the surface a headless device draws onto, which the painter may also draw
    // onto itself; none in a window.
    explicit Painter(SDL_Renderer* device, SDL_Surface* offscreen = nullptr);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    void BeginFrame(const CanvasMapping& mapping);
    // What BeginFrame clears the viewport to: black, unless a measurement asks for another colour
    // (a benchmark telling a graphic's see-through pixels apart draws it over white as well).
    void SetBackground(Color colour) { _background = colour; }
    const CanvasMapping& Mapping() const { return _mapping; }

    // The `source` part (texture pixels) of `texture`, stretched over `localRect` placed by `toCanvas`.
    void DrawTexture(const Texture& texture, const Rect& source, const Affine2D& toCanvas,
                     const Rect& localRect, Color colour);
    void DrawTriangles(const Texture& texture, std::span<const TexturedVertex> vertices,
                       std::span<const int> indices, const Affine2D& toCanvas, Color colour);
    // A raster the caller owns on this painter's device (a rendered label), all of it over `localRect`.
    void DrawRaster(const LabelRaster& raster, const Affine2D& toCanvas, const Rect& localRect, Color colour);
    // Squares in canvas units, upright, each showing all of `texture` tinted by its colour; once
    // their sizes have been seen, a steady stream of squares allocates nothing per frame.
    void DrawSquares(const Texture& texture, std::span<const TintedSquare> squares, BlendMode blend);
    // The picture of a missing texture: magenta and black checks. The first time a path is missing,
    // one line "FAILED Renderer texture: <path> (<reason>)" is logged.
    void DrawMissing(const Affine2D& toCanvas, const Rect& localRect, std::string_view resourcePath,
                     std::string_view reason);
    // That picture, for a drawable that shows it its own way (logged as DrawMissing does).
    const Texture& MissingPicture(std::string_view resourcePath, std::string_view reason);

    // RGBA pixels (rows top to bottom, no padding) fitted into the canvas's viewport keeping their
    // aspect: a movie frame. One device texture is kept for them until ReleasePicture.
    void DrawPicture(int width, int height, std::span<const std::uint8_t> rgba);
    void ReleasePicture();

    // Limits drawing to a canvas-space rectangle inside the viewport; none: the whole viewport.
    void SetClip(const std::optional<Rect>& canvasRect);

    // One white pixel: what a picture-less image stretches and tints.
    const Texture& White() const { return *_white; }

    SDL_Renderer* Device() const { return _device; }
    // SDL draw calls since BeginFrame.
    std::size_t DrawCount() const { return _drawCount; }
    // Drops the device copies of textures that no longer exist.
    void ReleaseUnused();

private:
    struct Upload {
        std::weak_ptr<const Texture> texture;
        SDL_Texture* device = nullptr;
        SDL_Surface* pixels = nullptr;  // the texture's own pixels, seen as a surface
        std::uint64_t serial = 0;
        bool nearest = false;  // scaled without filtering
        bool opaque = false;   // every pixel opaque: copied unblended on the software renderer
    };
    // Null when the texture cannot be made on the device.
    const Upload* DeviceTexture(const Texture& texture);
    // Fills the rectangle when it lies square on the screen; false when it does not.
    bool FillAxisAligned(const Affine2D& toCanvas, const Rect& localRect, Color colour);
    // `upload`: the texture's, when its pixels never change (none for labels): such a texture drawn
    // scaled or flipped frame after frame is copied from a picture kept at the drawn size.
    void Copy(SDL_Texture* texture, Vec2 textureSize, const Rect& source, const Affine2D& toCanvas,
              const Rect& localRect, Color colour, const Upload* upload = nullptr);
    // A copy of whole texels `source` over the upright parallelogram at `origin` (output pixels).
    void CopyUpright(SDL_Texture* texture, const Rect& source, Vec2 origin, Vec2 alongX, Vec2 alongY,
                     SDL_Color tint, const Upload* upload);
    // `source` over any parallelogram, as two triangles.
    void DrawQuad(SDL_Texture* texture, Vec2 textureSize, const Rect& source, Vec2 origin, Vec2 alongX,
                  Vec2 alongY, SDL_Color tint);
    // How a picture is drawn: which texels, at what size, flipped and tinted how.
    struct Look;
    // The box of a picture's pixels that are not wholly clear, from its upper-left corner: all a
    // blended copy of it needs to cover.
    static PixelBox LitPart(const SDL_Surface& pixels, int width, int height);
    // Copies the lit part of a picture drawn at `at` (output pixels) where the renderer would
    // place that part of a copy of the whole (its corner cut to whole pixels).
    void CopyLit(SDL_Texture* picture, const PixelBox& lit, float x, float y);
    // The upload's texture drawn as `look` says, made the fourth frame in a row it is asked for
    // (a size or tint an animation passes through is not worth keeping), and its lit part; null
    // when there is none yet.
    SDL_Texture* PreScaled(const Upload& upload, const Look& look, PixelBox& lit);
    // The same, painted into the upper-left corner of a scratch picture reused from copy to copy
    // (one blending normally, one adding, one copying opaque pictures); null when it cannot hold
    // that size.
    SDL_Texture* InScratch(const Upload& upload, const Look& look, bool additive);
    // The upload's pixels drawn as `look` says into `into`, `left` pixels from its upper-left corner.
    static void Paint(const Upload& upload, const Look& look, SDL_Surface* into, int left = 0);
    // The upload's whole picture at `side` pixels square, untinted, in pixels holding all its
    // sizes up to kAddedLargest side by side (made the first time the upload adds light, each size
    // painted the first time it is asked for); null when there is none. `slot` is where.
    const SDL_Surface* AddedAtSize(const Upload& upload, int side, SDL_Rect& slot);
    // Whether the upload drawn as `look` says covers what is under it wholly.
    static bool Opaque(const Upload& upload, const Look& look);
    // Whether the pixels within `low`..`high` lie wholly outside the clip (nothing to draw there).
    bool OffClip(Vec2 low, Vec2 high) const;
    // The same for the parallelogram at `origin` spanned by `alongX` and `alongY` (output pixels).
    bool OffClip(Vec2 origin, Vec2 alongX, Vec2 alongY) const;

    SDL_Renderer* _device;
    SDL_Surface* _offscreen;
    bool _software = false;  // SDL's software renderer, which pays for every scaled copy
    CanvasMapping _mapping;
    Rect _clip;  // output pixels, y down
    std::unordered_map<std::uint64_t, Upload> _uploads;
    struct ScaledKey {
        std::uint64_t serial;
        int x, y, w, h, width, height, flip;
        std::uint32_t tint;  // r, g, b, a from the high byte down
        auto operator<=>(const ScaledKey&) const = default;
    };
    struct ScaledKeyHash {
        std::size_t operator()(const ScaledKey& key) const;
    };
    struct Scaled {
        DevicePicture picture;        // empty when it could not be made
        std::uint64_t lastFrame = 0;  // the frame it was last asked for
        PixelBox lit;                 // its part that is not wholly clear
    };
    using ScaledPictures = std::unordered_map<ScaledKey, Scaled, ScaledKeyHash>;
    // Keeps a picture in a map entry let go before, when there is one (no allocation).
    Scaled& Keep(const ScaledKey& key, const Scaled& scaled);
    // Hands a kept picture and its entry to the spares; the entry after it.
    ScaledPictures::iterator LetGo(ScaledPictures::iterator kept);
    // Lets go the pictures of the same part's corner drawn the same way at another size, not
    // drawn this frame (a gauge's earlier lengths).
    void LetGoOutgrown(const ScaledKey& key);
    ScaledPictures _scaled;
    // What kept pictures let go leave behind: their device pictures and their map entries.
    SparePictures _spares;
    std::vector<ScaledPictures::node_type> _spareEntries;
    std::uint64_t _frames = 0;
    // Sizes asked for this frame and the one before that have no picture yet, with the frames in
    // a row each has been asked for; the latter sorted.
    struct Asked {
        ScaledKey key;
        int frames = 0;
        bool operator<(const Asked& other) const { return key < other.key; }
    };
    std::vector<Asked> _askedNow;
    std::vector<Asked> _askedBefore;
    struct Scratch {
        SDL_Texture* texture = nullptr;
        SDL_Surface* pixels = nullptr;  // the texture's pixels, seen as a surface
        int width = 0;
        int height = 0;
    };
    std::array<Scratch, 3> _scratches;
    // Particle textures that add their light: their pictures at every size, side by side.
    struct AddedSizes {
        SDL_Surface* pixels = nullptr;
        std::uint64_t painted = 0;  // bit k - 1: size k is painted
    };
    std::unordered_map<std::uint64_t, AddedSizes> _addedSizes;  // by texture serial
    std::shared_ptr<const Texture> _missing;
    std::shared_ptr<const Texture> _white;
    std::unordered_set<std::string> _reportedMissing;
    std::vector<SDL_Vertex> _vertices;  // scratch for triangles
    SDL_Texture* _picture = nullptr;
    int _pictureWidth = 0;
    int _pictureHeight = 0;
    std::size_t _drawCount = 0;
    Color _background = Color::Black();
};

}  // namespace engine
