/*
 * Keeps one layer for each state being blended and writes their mixed pose to the node. Configure
 * stores a path or an inline graph, OnCreate turns it into a shared controller, and SetController
 * enters the default state. CrossFade appends a layer; Advance then moves the layer times, ends a
 * finished fade, follows the current state's next and samples the clips with the weights from
 * WeightOf. Layers point at states inside the controller, so they are dropped whenever it is
 * replaced.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/object/attribute_reader.h"
#include "engine/object/node.h"
#include "engine/object/world.h"

namespace engine {

Status Animator::Configure(AttributeReader& attributes) {
    if (Status read = attributes.Read("controller", _controllerPath); !read) return read;
    const bool hasInline = attributes.Has("default") || !attributes.Children().empty();
    if (!_controllerPath.empty()) {
        if (hasInline)
            return attributes.ErrorAt("controller", "<Animator> takes a controller or states, not both");
        return Status::Success();
    }
    if (!hasInline) return attributes.ErrorAt("", "<Animator> needs a controller or states");
    auto controller = AnimatorController::Parse(attributes);
    if (!controller) return controller.GetError();
    _inline = std::move(controller).Value();
    return Status::Success();
}

void Animator::OnCreate() {
    ResourceLoader* resources = GetWorld().GetServices().resources;
    // An animator with neither a path nor inline states passes silently: it can still be given a
    // controller through SetController.
    if (!resources && (_inline || !_controllerPath.empty())) {
        LogError("Animator - node '" + GetNode().Name() + "' has no resource loader for its clips");
        return;
    }
    if (!_controllerPath.empty()) {
        auto controller = LoadAnimatorController(*resources, _controllerPath);
        if (!controller) {
            LogError("Animator - controller of node '" + GetNode().Name() +
                     "': " + controller.GetError().Describe());
            return;
        }
        SetController(controller.Value());
    } else if (_inline) {
        auto controller = std::make_shared<AnimatorController>(std::move(*_inline));
        // LoadClips stops at the first failure, but the controller is used all the same. States
        // left without a clip can still be entered; Advance adds nothing to the pose for them.
        if (Status loaded = controller->LoadClips(*resources); !loaded) {
            LogError("Animator - states of node '" + GetNode().Name() + "': " + loaded.GetError().Describe());
        }
        SetController(std::move(controller));
    }
    // Moving the graph out leaves the optional engaged with an emptied value, so it is reset here.
    _inline.reset();
}

void Animator::Tick() {
    Advance(GetWorld().Time().DeltaTime());
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    _layers.clear();
    _fadeDuration = 0.0f;
    SetTicking(_controller != nullptr);
    if (_controller) Play(_controller->defaultState);
}

bool Animator::Play(std::string_view state) {
    return CrossFade(state, 0.0f);
}

bool Animator::CrossFade(std::string_view state, float seconds) {
    const AnimatorState* target = _controller ? _controller->Find(state) : nullptr;
    if (!target) return false;
    if (seconds <= 0.0f || _layers.empty()) {
        _layers.assign(1, Layer{target, 0.0f, 1.0f});
        _fadeDuration = 0.0f;
        return true;
    }
    // Freezes the present blend as the start of the new fade, while the last layer and the old
    // fade times still describe it. A to B over 1 s, interrupted after 0.25 s, gives A 0.75 and B
    // 0.25; halfway through the fade to C they are 0.375, 0.125 and 0.5.
    for (std::size_t i = 0; i < _layers.size(); ++i) _layers[i].startWeight = WeightOf(i);
    // A second CrossFade before any time has passed finds the pushed layer at weight 0 and drops
    // it here.
    std::erase_if(_layers, [](const Layer& layer) { return layer.startWeight <= 0.0f; });
    _layers.push_back(Layer{target, 0.0f, 0.0f});
    _fadeElapsed = 0.0f;
    _fadeDuration = seconds;
    return true;
}

float Animator::WeightOf(std::size_t layer) const {
    const bool current = layer + 1 == _layers.size();
    if (_fadeDuration <= 0.0f) return current ? 1.0f : 0.0f;
    const float progress = std::clamp(_fadeElapsed / _fadeDuration, 0.0f, 1.0f);
    return current ? progress : _layers[layer].startWeight * (1.0f - progress);
}

void Animator::FinishFade() {
    // Needs at least one layer, since end() - 1 is taken; Advance returns early when there are
    // none.
    _layers.erase(_layers.begin(), _layers.end() - 1);
    _layers.back().startWeight = 1.0f;
    _fadeDuration = 0.0f;
}

std::string_view Animator::CurrentState() const {
    return _layers.empty() ? std::string_view{} : std::string_view(_layers.back().state->name);
}

float Animator::CurrentStateTime() const {
    return _layers.empty() ? 0.0f : _layers.back().time;
}

float Animator::StateWeight(std::string_view state) const {
    float weight = 0.0f;
    for (std::size_t i = 0; i < _layers.size(); ++i) {
        // A state re-entered while it still fades out sits in several layers, so their weights are
        // summed.
        if (_layers[i].state->name == state) weight += WeightOf(i);
    }
    return weight;
}

void Animator::Advance(float seconds) {
    if (_layers.empty()) return;
    for (Layer& layer : _layers) layer.time += seconds * layer.state->speed;
    if (_fadeDuration > 0.0f) {
        // The fade runs on unscaled seconds; speed changes only the layer times above.
        _fadeElapsed += seconds;
        if (_fadeElapsed >= _fadeDuration) FinishFade();
    }
    const AnimatorState& current = *_layers.back().state;
    // The reference points into the controller, not into _layers, so it survives CrossFade
    // changing the vector. The next state starts at 0, whatever time ran past the end.
    if (!current.next.empty() && PlayEnded(_layers.back().time, current.Length(), current.Wrap())) {
        CrossFade(current.next, current.fade);
    }
    _pose.Clear();
    for (std::size_t i = 0; i < _layers.size(); ++i) {
        const AnimatorState& state = *_layers[i].state;
        const float weight = WeightOf(i);
        if (state.clip && weight > 0.0f) {
            _pose.Add(*state.clip, WrapTime(_layers[i].time, state.Length(), state.Wrap()), weight);
        }
    }
    _pose.Apply(GetNode());
}

}  // namespace engine
