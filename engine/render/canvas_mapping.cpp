/*
 * Fits the canvas with one uniform scale and a centred viewport, both worked out at construction;
 * the two conversions are inverses and flip y.
 */
#include "engine/render/canvas_mapping.h"

#include <algorithm>

namespace engine {

// Sizes below 1 become 1, which keeps the scale above zero for the division in ToCanvas.
CanvasMapping::CanvasMapping(int outputWidth, int outputHeight)
    : _outputWidth(std::max(outputWidth, 1)), _outputHeight(std::max(outputHeight, 1)) {
    const float width = static_cast<float>(_outputWidth);
    const float height = static_cast<float>(_outputHeight);
    // The smaller ratio wins: 2560x1080 gives min(1.5, 2) = 1.5, a 1920x1080 viewport starting at
    // x 320.
    _scale = std::min(height / kReferenceHeight, width / kReferenceWidth);
    const float canvasWidth = kReferenceWidth * _scale;
    const float canvasHeight = kReferenceHeight * _scale;
    _viewport = {(width - canvasWidth) * 0.5f, (height - canvasHeight) * 0.5f, canvasWidth, canvasHeight};
}

Vec2 CanvasMapping::ToPixels(Vec2 canvasPoint) const {
    return {_viewport.x + (canvasPoint.x + kReferenceWidth * 0.5f) * _scale,
            _viewport.y + (kReferenceHeight * 0.5f - canvasPoint.y) * _scale};
}

Vec2 CanvasMapping::ToCanvas(Vec2 pixelPoint) const {
    return {(pixelPoint.x - _viewport.x) / _scale - kReferenceWidth * 0.5f,
            kReferenceHeight * 0.5f - (pixelPoint.y - _viewport.y) / _scale};
}

}  // namespace engine
