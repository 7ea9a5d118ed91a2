/*
 * Turns a sprite, a fill and a tint into textured rectangles or a triangle fan for the painter.
 * Configure just stores settings; the template's texture is loaded in OnCreate, and later ones by
 * LoadTexture or SetAnimatedSprite, all through Fetch and ShowWhole. Draw then works from the
 * stored state: a remembered missing path takes precedence over the sprite, an override over both,
 * and with no sprite a white texture carries the colour.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "engine/core/log.h"
#include "engine/object/attribute_reader.h"
#include "engine/object/node.h"
#include "engine/object/world.h"
#include "engine/render/painter.h"
#include "engine/resources/resource_loader.h"
#include "engine/ui/image_geometry.h"

namespace engine {
namespace {

constexpr std::string_view kTailValue = "_TailValue";
constexpr std::string_view kTailSide = "_TailSide";

// "L" (all four sides) or "left,bottom,right,top".
bool ParseBorder(std::string_view text, SpriteBorder& out) {
    std::vector<float> values;
    // Running up to and including size() gives a trailing comma an empty last part, which is
    // refused: "4," fails, as does "4px", where parsing stops early.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string_view part = text.substr(start, comma - start);
        float value = 0.0f;
        auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (part.empty() || error != std::errc{} || end != part.data() + part.size() || value < 0.0f)
            return false;
        values.push_back(value);
        start = comma + 1;
    }
    if (values.size() == 1) values.assign(4, values.front());
    if (values.size() != 4) return false;
    out = {values[0], values[1], values[2], values[3]};
    return true;
}

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

Status Image::Configure(AttributeReader& attributes) {
    bool raycast = RaycastTarget();
    for (Status read :
         {attributes.Read("sprite", _spritePath), attributes.Read("color", _color),
          attributes.ReadChoice(
              "type", _type,
              {{"simple", ImageType::Simple}, {"sliced", ImageType::Sliced}, {"filled", ImageType::Filled}}),
          attributes.Read("preserveAspect", _preserveAspect), attributes.Read("raycastTarget", raycast),
          ReadBorder(attributes), ReadFill(attributes)}) {
        if (!read) return read;
    }
    SetRaycastTarget(raycast);
    return Status::Success();
}

Status Image::ReadBorder(AttributeReader& attributes) {
    std::string border;
    if (Status read = attributes.Read("border", border); !read || border.empty()) return read;
    if (!ParseBorder(border, _border)) {
        return attributes.ErrorAt("border", "bad value '" + border +
                                                "' for attribute 'border' of <Image> (expected \"L\" or "
                                                "\"left,bottom,right,top\" in pixels)");
    }
    // Asks for the attribute itself, since _type is Simple both by default and when the template
    // says so.
    if (!attributes.Has("type")) _type = ImageType::Sliced;
    return Status::Success();
}

Status Image::ReadFill(AttributeReader& attributes) {
    // Read into a local so that _fillOrigin stays empty unless the template names an origin;
    // otherwise a vertical fill would get Left instead of its own default.
    FillOrigin origin = FillOrigin::Left;
    for (Status read :
         {attributes.ReadChoice("fillMethod", _fillMethod,
                                {{"horizontal", FillMethod::Horizontal},
                                 {"vertical", FillMethod::Vertical},
                                 {"radial", FillMethod::Radial}}),
          attributes.ReadChoice("fillOrigin", origin,
                                {{"left", FillOrigin::Left},
                                 {"right", FillOrigin::Right},
                                 {"bottom", FillOrigin::Bottom},
                                 {"top", FillOrigin::Top}}),
          attributes.Read("fillAmount", _fillAmount), attributes.Read("fillClockwise", _fillClockwise)}) {
        if (!read) return read;
    }
    if (attributes.Has("fillOrigin")) _fillOrigin = origin;
    if (_fillAmount < 0.0f || _fillAmount > 1.0f) {
        return attributes.ErrorAt("fillAmount", "the fillAmount of <Image> must be from 0 to 1");
    }
    return Status::Success();
}

FillOrigin Image::GetFillOrigin() const {
    // A set origin is returned even if it does not suit the method; LinearFill then starts a
    // horizontal fill with origin Top from the left.
    if (_fillOrigin) return *_fillOrigin;
    switch (_fillMethod) {
        case FillMethod::Horizontal:
            return FillOrigin::Left;
        case FillMethod::Vertical:
            return FillOrigin::Bottom;
        case FillMethod::Radial:
            return FillOrigin::Top;
    }
    return FillOrigin::Left;
}

void Image::OnCreate() {
    if (!_spritePath.empty()) LoadTexture(std::string(kTextureFolder) + _spritePath);
}

void Image::SetSprite(Sprite sprite) {
    _sprite = std::move(sprite);
    // Draw would go on showing the missing picture if this path stayed. Forgetting the animated
    // name lets a clip apply the same name again over the new sprite.
    _missingPath.clear();
    _animatedSprite.clear();
}

Result<std::shared_ptr<const Texture>> Image::Fetch(std::string_view resourcePath) const {
    ResourceLoader* resources = GetWorld().GetServices().resources;
    if (!resources) return Error{"no resource loader"};
    return Texture::Load(*resources, resourcePath);
}

void Image::ShowWhole(std::shared_ptr<const Texture> texture) {
    // The template's border counts until a sprite exists; from then on the sprite's own border is
    // carried over. Both values are copied before _sprite is replaced.
    const SpriteBorder border = _sprite ? _sprite.border : _border;
    const Vec2 pivot = _sprite ? _sprite.pivot : Vec2{0.5f, 0.5f};
    _sprite = Sprite::Whole(std::move(texture), pivot, border);
    _missingPath.clear();
}

void Image::LoadTexture(std::string_view resourcePath) {
    _animatedSprite.clear();
    Result<std::shared_ptr<const Texture>> texture = Fetch(resourcePath);
    if (!texture) {
        // The old sprite stays in place, so a later load that succeeds still takes over its pivot
        // and border.
        _missingPath = resourcePath;
        _missingReason = texture.GetError().Describe();
        return;
    }
    ShowWhole(std::move(texture).Value());
}

void Image::SetAnimatedSprite(std::string_view spriteName) {
    if (spriteName == _animatedSprite) return;
    // Stored before loading, so a failing name also matches on the next frame. The failed list
    // covers clips that alternate: in "a", "bad", "a", "bad" the second "bad" is neither fetched
    // nor logged.
    _animatedSprite = spriteName;
    if (std::find(_failedSprites.begin(), _failedSprites.end(), spriteName) != _failedSprites.end()) return;
    const std::string path = std::string(kTextureFolder) + _animatedSprite;
    Result<std::shared_ptr<const Texture>> texture = Fetch(path);
    if (!texture) {
        _failedSprites.push_back(_animatedSprite);
        LogError("FAILED Image sprite: " + path + " on node '" + GetNode().Name() + "' keeps its picture (" +
                 texture.GetError().Describe() + ")");
        return;
    }
    ShowWhole(std::move(texture).Value());
}

void Image::SetFillAmount(float amount) {
    _fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

Material& Image::GetMaterial() {
    // A material given through SetMaterial is returned as it is, so changes to it reach its other
    // holders.
    if (!_material) _material = std::make_shared<Material>();
    return *_material;
}

void Image::Draw(DrawContext& context) {
    Painter& painter = context.painter;
    Rect rect = context.rect;
    if (!_missingPath.empty() && !_override) {
        painter.DrawMissing(context.toCanvas, rect, _missingPath, _missingReason);
        return;
    }
    // The override is a borrowed pointer: its sprite must live until the override is replaced or
    // cleared.
    const Sprite& sprite = _override ? *_override : _sprite;
    const Texture& texture = sprite ? *sprite.texture : painter.White();
    const Rect source = sprite ? sprite.source : Rect{0.0f, 0.0f, 1.0f, 1.0f};
    const Color colour = Multiply(_color, _tint);
    // A 200 by 100 source in a 100 by 100 rectangle is drawn 100 by 50, centred. Slicing is exempt
    // because it stretches by design.
    if (_preserveAspect && sprite && _type != ImageType::Sliced)
        rect = FitAspect(rect, source.width / source.height);

    // A full radial fill skips the fan and goes through LinearFill, where amount 1 gives the whole
    // rectangle. A partial one returns here, so the tail cropping below does not apply to it.
    if (_type == ImageType::Filled && _fillMethod == FillMethod::Radial && _fillAmount < 1.0f) {
        RadialFan(rect, source, GetFillOrigin(), _fillClockwise, _fillAmount, _fanVertices, _fanIndices);
        painter.DrawTriangles(texture, _fanVertices, _fanIndices, context.toCanvas, colour);
        return;
    }
    PatchList patches;
    if (_type == ImageType::Sliced && sprite && !sprite.border.IsZero()) {
        patches = SlicedPatches(rect, source, sprite.border);
    } else if (_type == ImageType::Filled) {
        const ImagePatch part = LinearFill(rect, source, _fillMethod, GetFillOrigin(), _fillAmount);
        patches.Add(part.local, part.source);
    } else {
        patches.Add(rect, source);
    }
    if (_material) {
        if (std::optional<float> tail = _material->GetFloat(kTailValue)) {
            if (_material->GetFloat(kTailSide, 0.0f) < 0.5f) {
                KeepColumns(patches, rect, 0.0f, *tail);
            } else {
                // Side 1 keeps the right end: v = -0.25 gives 1 - 0.75, so columns from 0.25 on
                // stay, or 50 to 200 of a 200-wide rectangle starting at 0.
                KeepColumns(patches, rect, 1.0f - std::clamp(1.0f + *tail, 0.0f, 1.0f), 1.0f);
            }
        }
    }
    // Cropping can leave no patches, and then nothing is drawn.
    for (std::size_t i = 0; i < patches.count; ++i) {
        painter.DrawTexture(texture, patches.patches[i].source, context.toCanvas, patches.patches[i].local,
                            colour);
    }
}

}  // namespace engine
