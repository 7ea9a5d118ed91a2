// The reference canvas (1280x720 units, origin at its centre, y up) fitted into the output.
//
// The canvas keeps its aspect: it is scaled by the output's height and centred, with black bars
// left and right on wider outputs. An output narrower than 16:9 is fitted by its width instead
// (bars above and below), so nothing of the canvas is ever cut off.
#pragma once

#include "engine/core/math.h"
#include "engine/render/rect.h"

namespace engine {

class CanvasMapping {
public:
    static constexpr float kReferenceWidth = 1280.0f;
    static constexpr float kReferenceHeight = 720.0f;
    // The whole canvas in canvas units.
    static constexpr Rect ReferenceRect() {
        return {-kReferenceWidth * 0.5f, -kReferenceHeight * 0.5f, kReferenceWidth, kReferenceHeight};
    }

    CanvasMapping() : CanvasMapping(static_cast<int>(kReferenceWidth), static_cast<int>(kReferenceHeight)) {}
    CanvasMapping(int outputWidth, int outputHeight);

    int OutputWidth() const { return _outputWidth; }
    int OutputHeight() const { return _outputHeight; }
    // Output pixels per canvas unit.
    float Scale() const { return _scale; }
    // Where the canvas lies in the output, in pixels (x right, y down from the top-left corner).
    Rect Viewport() const { return _viewport; }

    Vec2 ToPixels(Vec2 canvasPoint) const;
    Vec2 ToCanvas(Vec2 pixelPoint) const;

private:
    int _outputWidth;
    int _outputHeight;
    float _scale;
    Rect _viewport;
};

}  // namespace engine
