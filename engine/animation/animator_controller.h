// The state graph an Animator runs: named states, each playing a clip, with an optional state to
// fade to when a clip played once ends. An XML asset ("Anim/" + name, kind AnimationClip):
//
//   <?xml version="1.0" encoding="utf-8"?>
//   <animator default="Idle">                          <!-- default: the first state when absent -->
//     <state name="Idle" clip="Anim/Henry_idle" wrap="loop"/>
//     <state name="Good" clip="Anim/Henry_good" next="Idle" fade="0.1"/>
//     <state name="Spin" clip="Anim/spin" speed="2"/>
//   </animator>
//
// A state's `wrap` overrides its clip's; `speed` multiplies its time; `next` and `fade` (seconds)
// make a state played once cross-fade on to another at its end. The same <state> elements may
// sit inside a template's <Animator> instead of a file. Checks as for templates: unknown names,
// duplicate or missing states, and clips that do not load are errors naming the file and line.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/core/error.h"

namespace engine {

class AttributeReader;
class ResourceLoader;

struct AnimatorState {
    std::string name;
    std::string clipPath;
    std::shared_ptr<const AnimationClip> clip;  // null until the clips are loaded
    std::optional<WrapMode> wrap;
    float speed = 1.0f;
    std::string next;
    float fade = 0.0f;
    int line = 0;

    WrapMode Wrap() const { return wrap ? *wrap : clip ? clip->Wrap() : WrapMode::Once; }
    float Length() const { return clip ? clip->Length() : 0.0f; }
};

struct AnimatorController {
    std::string file;
    std::string defaultState;
    std::vector<AnimatorState> states;

    const AnimatorState* Find(std::string_view name) const;

    // Reads `default` and the <state> children of `settings` (an <animator> file or a template's <Animator>).
    static Result<AnimatorController> Parse(AttributeReader& settings);
    // Loads every state's clip; the first that fails is an error at its state's line.
    Status LoadClips(ResourceLoader& resources);
};

// Loads the graph at `resourcePath` and all its clips, once (the resource cache shares it).
Result<std::shared_ptr<const AnimatorController>> LoadAnimatorController(ResourceLoader& resources,
                                                                         std::string_view resourcePath);
// Parses graph text and loads its clips; `file` names it in errors.
Result<std::shared_ptr<const AnimatorController>> ParseAnimatorController(std::string_view text,
                                                                          const std::string& file,
                                                                          ResourceLoader& resources);

}  // namespace engine
