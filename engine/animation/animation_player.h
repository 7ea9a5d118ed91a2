// The clip player: clips added under names, one playing at a time, each with its wrap mode.
//
// Template settings (all optional):
//   <AnimationPlayer clip="Anim/effect_L" wrap="once" playOnStart="true"/>
//   <AnimationPlayer playOnStart="false">
//     <clip path="Anim/effect_L"/>                       <!-- named after the file: "effect_L" -->
//     <clip name="spin" path="Anim/spin" wrap="loop"/>   <!-- wrap: the clip's own when absent -->
//   </AnimationPlayer>
//
// Play(name) stops the other clips; playing the clip that already plays does not rewind it
// (Stop first to restart). Stop rewinds. A clip played once stops at its end, showing its last
// frame. Time runs with the scaled frame clock.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_pose.h"
#include "engine/object/component.h"

namespace engine {

class AnimationPlayer final : public Component {
public:
    static constexpr std::string_view kTypeName = "Engine.Animation.AnimationPlayer";
    std::string_view TypeName() const override { return kTypeName; }

    Status Configure(AttributeReader& attributes) override;
    void OnCreate() override;
    void OnStart() override;
    void Tick() override;

    // A clip under `name` (replacing one of that name), with the clip's own wrap mode.
    void AddClip(std::shared_ptr<const AnimationClip> clip, std::string name);
    bool HasClip(std::string_view name) const { return Find(name) != nullptr; }
    std::size_t ClipCount() const { return _states.size(); }

    // Plays the first clip added; false when there is none.
    bool Play();
    bool Play(std::string_view name);
    void Stop();
    void Stop(std::string_view name);
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;

    bool SetWrapMode(std::string_view name, WrapMode wrap);
    std::optional<WrapMode> GetWrapMode(std::string_view name) const;
    // Seconds the named clip has played; 0 when it does not play.
    float Time(std::string_view name) const;

    // Moves the playing clip on by `seconds` and applies its pose (the frame tick does this).
    void Advance(float seconds);

private:
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
        WrapMode wrap = WrapMode::Once;
        float time = 0.0f;
        bool playing = false;
    };
    struct ClipRequest {
        std::string name;
        std::string path;
        std::optional<WrapMode> wrap;
    };
    State* Find(std::string_view name);
    const State* Find(std::string_view name) const;
    Status ReadRequest(AttributeReader& settings, bool nested);

    std::vector<ClipRequest> _requests;  // from the template, loaded on create
    std::vector<State> _states;
    bool _playOnStart = true;
    AnimationPose _pose;
};

}  // namespace engine
