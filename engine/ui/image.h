// An image: a sprite (or a plain colour rectangle) drawn over its node's rectangle.
//
//   simple  the sprite stretched over the rectangle (or fitted, keeping its aspect, with preserveAspect)
//   sliced  9-slice: corners at their size (one texture pixel per canvas unit, smaller when the
//           rectangle is too small for them), edges and centre stretched
//   filled  a part of the sprite by fill amount (0 to 1): horizontal from the left or right,
//           vertical from the bottom or top, or radial (a clock hand sweeping from the top, right,
//           bottom or left, clockwise or not)
//
// Material parameters it honours (the long-note tail): "_TailValue" v crops the image across its
// width to the part of the tail that has not yet passed the judgement zone, on the side that
// "_TailSide" names (0 when absent): side 0 keeps the left fraction clamp(v, 0, 1), side 1 the
// right fraction clamp(1 + v, 0, 1), of the unmirrored node. A hold thus runs v from 1 down to 0
// on side 0 and from 0 down to -1 on side 1. Without "_TailValue" nothing is cropped.
//
// Animation (engine/animation/animation_target.h): clips set its colour (alpha included) and its
// sprite, named as the sprite attribute names it; a sprite that does not load leaves the picture
// as it was, and is logged once.
//
// Template attributes: sprite (a texture below Textures/: "ui/btn_primary" is Textures/ui/btn_primary),
// color, type (simple|sliced|filled; default sliced when a border is given), border ("L" or
// "left,bottom,right,top" in texture pixels), fillMethod (horizontal|vertical|radial), fillOrigin
// (left|right|bottom|top), fillAmount, fillClockwise, preserveAspect, raycastTarget.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_target.h"
#include "engine/core/color.h"
#include "engine/render/graphic.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/textured_vertex.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial };
enum class FillOrigin { Left, Right, Bottom, Top };

class Image final : public Graphic, public AnimationTarget {
public:
    static constexpr std::string_view kTypeName = "Engine.UI.Image";
    static constexpr std::string_view kTextureFolder = "Textures/";
    std::string_view TypeName() const override { return kTypeName; }
    Status Configure(AttributeReader& attributes) override;
    void OnCreate() override;
    void Draw(DrawContext& context) override;

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite);
    // Loads a texture by resource path ("Textures/ui/btn_primary") and shows all of it, keeping the
    // current sprite's pivot and border. A missing texture shows the missing-texture picture.
    void LoadTexture(std::string_view resourcePath);
    // Shown instead of the sprite while set (a pressed button's picture); null: the sprite again.
    void SetOverrideSprite(const Sprite* sprite) { _override = sprite; }

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    Color AnimatedColor() const override { return _color; }
    void SetAnimatedColor(Color color) override { _color = color; }
    // A texture name below kTextureFolder ("unit/back/edge_01"); clips apply it every frame, so
    // the name already shown (or already failed) costs nothing.
    void SetAnimatedSprite(std::string_view spriteName) override;
    // A second colour multiplied in, owned by the control on the node (pressed and disabled tints).
    void SetTint(Color tint) { _tint = tint; }
    Color Tint() const { return _tint; }

    ImageType Type() const { return _type; }
    void SetType(ImageType type) { _type = type; }
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    // Unless set: left for horizontal fills, bottom for vertical ones, top for radial ones.
    FillOrigin GetFillOrigin() const;
    void SetFillOrigin(FillOrigin origin) { _fillOrigin = origin; }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }

    // The image's own material, made on first use (changing it changes only this image).
    Material& GetMaterial();
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }
    const Material* MaterialOrNull() const { return _material.get(); }

private:
    Status ReadBorder(AttributeReader& attributes);
    Status ReadFill(AttributeReader& attributes);
    Result<std::shared_ptr<const Texture>> Fetch(std::string_view resourcePath) const;
    // Shows all of `texture`, keeping the current sprite's pivot and border.
    void ShowWhole(std::shared_ptr<const Texture> texture);

    std::string _spritePath;  // from the template, below kTextureFolder
    SpriteBorder _border;     // from the template, for the sprite it loads
    Sprite _sprite;
    const Sprite* _override = nullptr;
    std::string _missingPath;
    std::string _missingReason;
    std::string _animatedSprite;               // the last name a clip set
    std::vector<std::string> _failedSprites;   // names that did not load, logged once each
    std::vector<TexturedVertex> _fanVertices;  // kept for radial fills
    std::vector<int> _fanIndices;
    Color _color = Color::White();
    Color _tint = Color::White();
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Horizontal;
    std::optional<FillOrigin> _fillOrigin;
    float _fillAmount = 1.0f;
    bool _fillClockwise = true;
    bool _preserveAspect = false;
    std::shared_ptr<Material> _material;
};

}  // namespace engine
