// The state-machine animator: plays the states of an AnimatorController and cross-fades between
// them over a time. During a fade the new state's weight rises linearly from 0 to 1 while every
// state blended before shrinks in proportion, so a fade that interrupts another does not jump.
// States keep playing (their time runs) while they fade out.
//
// Template settings, a graph file or the states inline (see animator_controller.h):
//   <Animator controller="Anim/nuklet"/>
//   <Animator default="Idle">
//     <state name="Idle" clip="Anim/Henry_idle" wrap="loop"/>
//     <state name="Bad" clip="Anim/Henry_bad" next="Idle" fade="0.1"/>
//   </Animator>
// The animator enters its default state when created. Time runs with the scaled frame clock.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_pose.h"
#include "engine/animation/animator_controller.h"
#include "engine/object/component.h"

namespace engine {

class Animator final : public Component {
public:
    static constexpr std::string_view kTypeName = "Engine.Animation.Animator";
    std::string_view TypeName() const override { return kTypeName; }

    Status Configure(AttributeReader& attributes) override;
    void OnCreate() override;
    void Tick() override;

    // A graph whose clips are loaded; enters its default state.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return _controller.get(); }
    bool HasState(std::string_view name) const { return _controller && _controller->Find(name); }

    // Switches to the state at once, from its start; false when there is no such state.
    bool Play(std::string_view state);
    // Blends from the current pose into the state, from its start, over `seconds` (0: at once).
    bool CrossFade(std::string_view state, float seconds);

    // The state played or faded to; empty without a controller.
    std::string_view CurrentState() const;
    // Seconds the current state has played.
    float CurrentStateTime() const;
    bool IsInTransition() const { return _fadeDuration > 0.0f; }
    // The share of the pose the named state has now, 0 to 1.
    float StateWeight(std::string_view state) const;

    // Moves every blended state on by `seconds` and applies the pose (the frame tick does this).
    void Advance(float seconds);

private:
    struct Layer {
        const AnimatorState* state;
        float time = 0.0f;
        float startWeight = 0.0f;  // at the start of the fade in progress
    };
    float WeightOf(std::size_t layer) const;
    void FinishFade();

    std::string _controllerPath;
    std::optional<AnimatorController> _inline;  // states given in the template
    std::shared_ptr<const AnimatorController> _controller;
    std::vector<Layer> _layers;  // the last is the current state
    float _fadeElapsed = 0.0f;
    float _fadeDuration = 0.0f;  // 0: no fade in progress
    AnimationPose _pose;
};

}  // namespace engine
