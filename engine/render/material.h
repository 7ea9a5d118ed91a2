// A material: named float parameters that a draw reads. No shader language: each drawable
// documents the parameters it honours (an image cropped by "_TailValue", for instance).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Material {
public:
    void SetFloat(std::string_view name, float value) {
        for (auto& [key, stored] : _floats) {
            if (key == name) {
                stored = value;
                return;
            }
        }
        _floats.emplace_back(std::string(name), value);
    }
    std::optional<float> GetFloat(std::string_view name) const {
        for (const auto& [key, stored] : _floats) {
            if (key == name) return stored;
        }
        return std::nullopt;
    }
    float GetFloat(std::string_view name, float fallback) const { return GetFloat(name).value_or(fallback); }
    bool HasFloat(std::string_view name) const { return GetFloat(name).has_value(); }

private:
    // A handful of parameters at most: a flat list beats a hash map.
    std::vector<std::pair<std::string, float>> _floats;
};

}  // namespace engine
