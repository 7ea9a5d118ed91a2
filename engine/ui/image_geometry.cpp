#include "engine/ui/image_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979323846f;

float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

// The part of `source` that shows `part` of `rect`; texture rows run opposite to y.
Rect SubRect(const Rect& rect, const Rect& source, const Rect& part) {
    const float u0 = (part.x - rect.x) / rect.width;
    const float u1 = (part.x + part.width - rect.x) / rect.width;
    const float v0 = 1.0f - (part.y + part.height - rect.y) / rect.height;
    const float v1 = 1.0f - (part.y - rect.y) / rect.height;
    return {source.x + source.width * u0, source.y + source.height * v0, source.width * (u1 - u0),
            source.height * (v1 - v0)};
}

Vec2 Texel(const Rect& rect, const Rect& source, Vec2 point) {
    return {Lerp(source.x, source.x + source.width, (point.x - rect.x) / rect.width),
            Lerp(source.y + source.height, source.y, (point.y - rect.y) / rect.height)};
}

float StartAngle(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Right:
            return 0.0f;
        case FillOrigin::Top:
            return kPi * 0.5f;
        case FillOrigin::Left:
            return kPi;
        case FillOrigin::Bottom:
            return kPi * 1.5f;
    }
    return kPi * 0.5f;
}

// Where a ray from the centre at `angle` leaves the rectangle.
Vec2 Boundary(const Rect& rect, float angle) {
    const Vec2 centre = rect.Center();
    const float dx = std::cos(angle);
    const float dy = std::sin(angle);
    const float half[2] = {rect.width * 0.5f, rect.height * 0.5f};
    const float tx = std::abs(dx) > 1e-6f ? half[0] / std::abs(dx) : 1e30f;
    const float ty = std::abs(dy) > 1e-6f ? half[1] / std::abs(dy) : 1e30f;
    const float t = std::min(tx, ty);
    return {centre.x + dx * t, centre.y + dy * t};
}

// Borders that meet (a 72-pixel bar with 36-pixel borders) leave no middle to stretch; the middle
// then stretches the whole texel line where they meet, so it is still a copy of whole texels.
void OpenSeam(float& low, float& high, float min, float max) {
    if (high - low >= 1.0f) return;
    low = std::clamp(std::floor((low + high) * 0.5f - 0.5f), min, std::max(min, max - 1.0f));
    high = std::min(max, low + 1.0f);
}

}  // namespace

Rect FitAspect(const Rect& rect, float aspect) {
    if (aspect <= 0.0f || rect.Empty()) return rect;
    float width = rect.width;
    float height = width / aspect;
    if (height > rect.height) {
        height = rect.height;
        width = height * aspect;
    }
    const Vec2 centre = rect.Center();
    return {centre.x - width * 0.5f, centre.y - height * 0.5f, width, height};
}

PatchList SlicedPatches(const Rect& rect, const Rect& source, const SpriteBorder& border) {
    float left = border.left, right = border.right, bottom = border.bottom, top = border.top;
    if (left + right > rect.width && left + right > 0.0f) {
        const float shrink = rect.width / (left + right);
        left *= shrink;
        right *= shrink;
    }
    if (bottom + top > rect.height && bottom + top > 0.0f) {
        const float shrink = rect.height / (bottom + top);
        bottom *= shrink;
        top *= shrink;
    }
    const float xs[4] = {rect.x, rect.x + left, rect.x + rect.width - right, rect.x + rect.width};
    const float ys[4] = {rect.y, rect.y + bottom, rect.y + rect.height - top, rect.y + rect.height};
    float us[4] = {source.x, source.x + border.left, source.x + source.width - border.right,
                   source.x + source.width};
    // Texture rows: the local bottom row shows the source's last rows.
    float vs[4] = {source.y + source.height, source.y + source.height - border.bottom, source.y + border.top,
                   source.y};
    // Each piece's texels, left to right and bottom to top; the borders keep theirs whole.
    float uLow[3] = {us[0], us[1], us[2]}, uHigh[3] = {us[1], us[2], us[3]};
    float vLow[3] = {vs[1], vs[2], vs[3]}, vHigh[3] = {vs[0], vs[1], vs[2]};
    OpenSeam(uLow[1], uHigh[1], source.x, source.x + source.width);
    OpenSeam(vLow[1], vHigh[1], source.y, source.y + source.height);
    PatchList list;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            list.Add({xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]},
                     {uLow[column], vLow[row], uHigh[column] - uLow[column], vHigh[row] - vLow[row]});
        }
    }
    return list;
}

ImagePatch LinearFill(const Rect& rect, const Rect& source, FillMethod method, FillOrigin origin,
                      float amount) {
    Rect part = rect;
    if (method == FillMethod::Vertical) {
        part.height = rect.height * amount;
        if (origin == FillOrigin::Top) part.y = rect.y + rect.height - part.height;
    } else {
        part.width = rect.width * amount;
        if (origin == FillOrigin::Right) part.x = rect.x + rect.width - part.width;
    }
    return {part, SubRect(rect, source, part)};
}

void KeepColumns(PatchList& list, const Rect& rect, float from, float to) {
    const float low = rect.x + rect.width * std::clamp(from, 0.0f, 1.0f);
    const float high = rect.x + rect.width * std::clamp(to, 0.0f, 1.0f);
    PatchList kept;
    for (std::size_t i = 0; i < list.count; ++i) {
        const ImagePatch& patch = list.patches[i];
        const float left = std::max(patch.local.x, low);
        const float right = std::min(patch.local.x + patch.local.width, high);
        if (right <= left) continue;
        const float u0 = (left - patch.local.x) / patch.local.width;
        const float u1 = (right - patch.local.x) / patch.local.width;
        kept.Add({left, patch.local.y, right - left, patch.local.height},
                 {patch.source.x + patch.source.width * u0, patch.source.y, patch.source.width * (u1 - u0),
                  patch.source.height});
    }
    list = kept;
}

void RadialFan(const Rect& rect, const Rect& source, FillOrigin origin, bool clockwise, float amount,
               std::vector<TexturedVertex>& vertices, std::vector<int>& indices) {
    vertices.clear();
    indices.clear();
    if (amount <= 0.0f || rect.Empty()) return;
    const float start = StartAngle(origin);
    const float sweep = std::min(amount, 1.0f) * 2.0f * kPi * (clockwise ? -1.0f : 1.0f);
    const Vec2 centre = rect.Center();
    vertices.push_back({centre, Texel(rect, source, centre)});
    // The fan's rim: the start, every corner the sweep passes, the end. Between two of them the rim
    // is one straight edge of the rectangle, so the triangles cover the swept part exactly.
    const float cornerAngles[4] = {std::atan2(rect.height, rect.width), std::atan2(rect.height, -rect.width),
                                   std::atan2(-rect.height, -rect.width),
                                   std::atan2(-rect.height, rect.width)};
    std::array<float, 4> passed{};
    std::size_t passedCount = 0;
    for (float corner : cornerAngles) {
        // The corner's distance from the start along the sweep's direction, in [0, 2 pi).
        float along = (corner - start) * (clockwise ? -1.0f : 1.0f);
        along = std::fmod(std::fmod(along, 2.0f * kPi) + 2.0f * kPi, 2.0f * kPi);
        if (along <= 0.0f || along >= std::abs(sweep)) continue;
        std::size_t at = passedCount++;  // kept in order of the sweep as they come
        for (; at > 0 && passed[at - 1] > along; --at) passed[at] = passed[at - 1];
        passed[at] = along;
    }
    const auto addRim = [&](float angle) {
        const Vec2 rim = Boundary(rect, angle);
        vertices.push_back({rim, Texel(rect, source, rim)});
    };
    addRim(start);
    for (std::size_t i = 0; i < passedCount; ++i) addRim(start + passed[i] * (clockwise ? -1.0f : 1.0f));
    addRim(start + sweep);
    for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i) {
        indices.insert(indices.end(), {0, i, i + 1});
    }
}

}  // namespace engine
