// 2D vectors and affine transforms for node transforms and drawing.
#pragma once

#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr bool operator==(Vec2 a, Vec2 b) = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.0f;

// Maps local points to parent points: p' = linear * p + translation, with linear = rotation * scale.
struct Affine2D {
    float a = 1.0f, b = 0.0f;  // first column
    float c = 0.0f, d = 1.0f;  // second column
    Vec2 translation;

    static Affine2D FromTransform(Vec2 position, float rotationDegrees, Vec2 scale) {
        const float radians = rotationDegrees * kDegreesToRadians;
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, position};
    }

    Vec2 Apply(Vec2 p) const {
        return {a * p.x + c * p.y + translation.x, b * p.x + d * p.y + translation.y};
    }

    Affine2D operator*(const Affine2D& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b, a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, Apply(inner.translation)};
    }

    // Inverse of a non-degenerate transform; a degenerate one (zero scale) maps everything to the origin.
    Affine2D Inverse() const {
        const float determinant = a * d - b * c;
        if (determinant == 0.0f) return {0, 0, 0, 0, {}};
        const float inv = 1.0f / determinant;
        Affine2D result{d * inv, -b * inv, -c * inv, a * inv, {}};
        result.translation = Vec2{} - Vec2{result.a * translation.x + result.c * translation.y,
                                           result.b * translation.x + result.d * translation.y};
        return result;
    }
};

}  // namespace engine
