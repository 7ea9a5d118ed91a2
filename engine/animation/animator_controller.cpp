/*
 * Turns <state> elements into a checked state graph and gives each state its clip. Parse does the
 * checks that need no resources and serves both an <animator> document and the states inside a
 * template; LoadClips must follow before the states can be sampled. Finish chains these steps for
 * documents, whether they come from a file through the resource cache or from text, and yields a
 * controller only when all of them succeed.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>

#include "engine/animation/settings_tree.h"
#include "engine/object/attribute_reader.h"
#include "engine/resources/resource_loader.h"

namespace engine {
namespace {

Result<AnimatorState> ReadState(AttributeReader& settings) {
    if (settings.Element() != "<state>") {
        return settings.ErrorAt("",
                                "unexpected " + settings.Element() + " in an animator (expected <state>)");
    }
    AnimatorState state;
    // The error is built only to get the element's line, which later messages about next and clips
    // need when the reader is no longer at hand.
    state.line = settings.ErrorAt("", {}).line;
    // All five reads run while the list is built; the loop then returns the first failure in list
    // order.
    for (Status status : {settings.Read("name", state.name), settings.Read("clip", state.clipPath),
                          settings.Read("speed", state.speed), settings.Read("next", state.next),
                          settings.Read("fade", state.fade)}) {
        if (!status) return status.GetError();
    }
    // Left unset when the attribute is absent, so that Wrap() falls back to the clip's own mode
    // instead of Once.
    if (settings.Has("wrap")) {
        WrapMode wrap = WrapMode::Once;
        if (Status read = ReadWrapMode(settings, "wrap", wrap); !read) return read.GetError();
        state.wrap = wrap;
    }
    if (state.name.empty()) return settings.ErrorAt("name", "<state> needs a name");
    if (state.clipPath.empty())
        return settings.ErrorAt("clip", "<state name=\"" + state.name + "\"> needs a clip");
    if (state.speed < 0.0f) return settings.ErrorAt("speed", "speed cannot be negative");
    if (state.fade < 0.0f) return settings.ErrorAt("fade", "fade cannot be negative");
    return state;
}

Result<std::shared_ptr<const AnimatorController>> Finish(Result<AttributeReader> settings,
                                                         ResourceLoader& resources) {
    // Takes the reading step's result unopened, so both callers can pass it on and a read error is
    // returned from one place.
    if (!settings) return settings.GetError();
    AttributeReader& root = settings.Value();
    if (root.Element() != "<animator>") {
        return root.ErrorAt("", "the document element must be <animator>, not " + root.Element());
    }
    auto controller = AnimatorController::Parse(root);
    if (!controller) return controller.GetError();
    // Comes after Parse because that is what reads the attributes and the child elements.
    if (Status complete = root.CheckAllRead(); !complete) return complete.GetError();
    if (Status loaded = controller.Value().LoadClips(resources); !loaded) return loaded.GetError();
    return std::make_shared<const AnimatorController>(std::move(controller).Value());
}

}  // namespace

// The pointer leads into the states vector and is valid only while that is unchanged. Animator
// layers hold such pointers, which works because they share a const controller.
const AnimatorState* AnimatorController::Find(std::string_view name) const {
    for (const AnimatorState& state : states) {
        if (state.name == name) return &state;
    }
    return nullptr;
}

Result<AnimatorController> AnimatorController::Parse(AttributeReader& settings) {
    AnimatorController controller;
    controller.file = settings.File();
    if (Status read = settings.Read("default", controller.defaultState); !read) return read.GetError();
    for (AttributeReader& child : settings.Children()) {
        auto state = ReadState(child);
        if (!state) return state.GetError();
        // Compares with the states read so far, so the error falls on the later of two equal
        // names.
        if (controller.Find(state.Value().name)) {
            return child.ErrorAt("name", "state '" + state.Value().name + "' given twice");
        }
        controller.states.push_back(std::move(state).Value());
    }
    if (controller.states.empty()) return settings.ErrorAt("", settings.Element() + " without states");
    // Only an absent or empty default takes the first state; a name that matches no state is an
    // error below.
    if (controller.defaultState.empty()) controller.defaultState = controller.states.front().name;
    if (!controller.Find(controller.defaultState)) {
        return settings.ErrorAt("default", "default state '" + controller.defaultState + "' does not exist");
    }
    // Needs a pass of its own, since next may name a state further down: "Good" can go on to an
    // "Idle" listed after it.
    for (const AnimatorState& state : controller.states) {
        if (!state.next.empty() && !controller.Find(state.next)) {
            return Error{"state '" + state.name + "' goes on to '" + state.next + "', which does not exist",
                         controller.file, state.line};
        }
    }
    return controller;
}

// Stops at the first failure: states before it keep their clips, while it and those after it are
// left as they were.
Status AnimatorController::LoadClips(ResourceLoader& resources) {
    for (AnimatorState& state : states) {
        auto clip = LoadAnimationClip(resources, state.clipPath);
        if (!clip) {
            return Error{
                "clip '" + state.clipPath + "' of state '" + state.name + "': " + clip.GetError().Describe(),
                file, state.line};
        }
        state.clip = clip.Value();
    }
    return Status::Success();
}

Result<std::shared_ptr<const AnimatorController>> LoadAnimatorController(ResourceLoader& resources,
                                                                         std::string_view resourcePath) {
    return resources.Load<AnimatorController>(
        resourcePath, ResourceKind::AnimationClip,
        [&](const std::filesystem::path& file) { return Finish(ReadSettingsFile(file), resources); });
}

Result<std::shared_ptr<const AnimatorController>> ParseAnimatorController(std::string_view text,
                                                                          const std::string& file,
                                                                          ResourceLoader& resources) {
    return Finish(ReadSettingsText(text, file), resources);
}

}  // namespace engine
