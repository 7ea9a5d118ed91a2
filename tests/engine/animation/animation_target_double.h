// A drawable stand-in that records what animations set on it.
#pragma once

#include <string>

#include "engine/animation/animation_target.h"
#include "engine/object/component.h"

namespace testing_support {

class PaintedThing final : public engine::Component, public engine::AnimationTarget {
public:
    static constexpr std::string_view kTypeName = "Tests.PaintedThing";
    std::string_view TypeName() const override { return kTypeName; }

    engine::Color AnimatedColor() const override { return color; }
    void SetAnimatedColor(engine::Color value) override { color = value; }
    // Copies the name into an owned string, so the record stays readable after the caller's view
    // has gone.
    void SetAnimatedSprite(std::string_view name) override { sprite = std::string(name); }

    // Starts white and is also what AnimatedColor reports, so an animation reads back the last
    // colour set.
    engine::Color color = engine::Color::White();
    std::string sprite;
};

}  // namespace testing_support
