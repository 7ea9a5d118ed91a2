// An image: a sprite (or a plain colour rectangle) drawn over its node's rectangle.
//
//   simple  the sprite stretched over the rectangle (or fitted, keeping its aspect, with preserveAspect)
//   sliced  9-slice: corners at their size (one texture pixel per canvas unit, smaller when the
//           rectangle is too small for them), edges and centre stretched
//   filled  a part of the sprite by fill amount (0 to 1): horizontal from the left or right,
//           vertical from the bottom or top, or radial (a clock hand sweeping from the top, right,
//           bottom or left, clockwise or not)
//
// Material parameters it honours: "_TailValue" (0 to 1) crops the image horizontally, keeping that
// part of its width from the left edge (of the unmirrored node).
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

#include "engine/core/color.h"
#include "engine/render/graphic.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial };
enum class FillOrigin { Left, Right, Bottom, Top };

class Image final : public Graphic {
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

    std::string _spritePath;  // from the template, below kTextureFolder
    SpriteBorder _border;     // from the template, for the sprite it loads
    Sprite _sprite;
    const Sprite* _override = nullptr;
    std::string _missingPath;
    std::string _missingReason;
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
