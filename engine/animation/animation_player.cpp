/*
 * Plays named clips on a node, one at a time. Configure only queues clip requests; OnCreate loads
 * them into states, and OnStart may begin the first. Play marks one state as playing and switches
 * ticking on, then each Tick advances that state, poses the node through the shared pose object
 * and switches ticking off once nothing plays. Stopping or ending a clip resets its clock but
 * leaves the node in the pose last applied.
 */
#include "engine/animation/animation_player.h"

#include "engine/core/log.h"
#include "engine/object/attribute_reader.h"
#include "engine/object/node.h"
#include "engine/object/world.h"
#include "engine/resources/resource_loader.h"

namespace engine {
namespace {

template <typename State>
void Rewind(State& state) {
    state.playing = false;
    state.time = 0.0f;
}

}  // namespace

// Reads either the component's own attributes or, when nested, a <clip> child. Only a child must
// have a path and may give a name; the component may leave its clip out, and then nothing is
// queued.
Status AnimationPlayer::ReadRequest(AttributeReader& settings, bool nested) {
    ClipRequest request;
    const std::string_view pathName = nested ? "path" : "clip";
    if (Status read = settings.Read(pathName, request.path); !read) return read;
    if (nested && request.path.empty()) return settings.ErrorAt("path", "<clip> needs a path");
    if (nested) {
        if (Status read = settings.Read("name", request.name); !read) return read;
    }
    if (settings.Has("wrap")) {
        WrapMode wrap = WrapMode::Once;
        if (Status read = ReadWrapMode(settings, "wrap", wrap); !read) return read;
        request.wrap = wrap;
    }
    if (request.path.empty()) return Status::Success();
    if (request.name.empty()) request.name = ClipNameOf(request.path);
    _requests.push_back(std::move(request));
    return Status::Success();
}

Status AnimationPlayer::Configure(AttributeReader& attributes) {
    if (Status read = attributes.Read("playOnStart", _playOnStart); !read) return read;
    // Queued before the children, so this clip comes first in the list, and the first clip that
    // loads is the one Play() without a name picks.
    if (Status read = ReadRequest(attributes, false); !read) return read;
    for (AttributeReader& clip : attributes.Children()) {
        if (clip.Element() != "<clip>")
            return clip.ErrorAt("", "unexpected " + clip.Element() + " inside <AnimationPlayer>");
        if (Status read = ReadRequest(clip, true); !read) return read;
    }
    return Status::Success();
}

// A clip that fails to load is logged and skipped, and the others still load.
void AnimationPlayer::OnCreate() {
    ResourceLoader* resources = GetWorld().GetServices().resources;
    for (const ClipRequest& request : _requests) {
        auto clip = resources ? LoadAnimationClip(*resources, request.path) : Error{"no resource loader"};
        if (!clip) {
            LogError("AnimationPlayer - clip '" + request.path + "' of node '" + GetNode().Name() +
                     "': " + clip.GetError().Describe());
            continue;
        }
        AddClip(clip.Value(), request.name);
        // Must follow AddClip, which sets the clip's own wrap mode.
        if (request.wrap) SetWrapMode(request.name, *request.wrap);
    }
    _requests.clear();
}

void AnimationPlayer::OnStart() {
    if (_playOnStart) Play();
}

void AnimationPlayer::Tick() {
    Advance(GetWorld().Time().DeltaTime());
    // Checked after advancing, so a clip that ends in this frame still shows its last pose. Stop
    // leaves ticking on, and the next tick ends it here.
    if (!IsPlaying()) SetTicking(false);
}

// The pointer refers into the state vector, so adding a clip may invalidate it.
AnimationPlayer::State* AnimationPlayer::Find(std::string_view name) {
    for (State& state : _states) {
        if (state.name == name) return &state;
    }
    return nullptr;
}

const AnimationPlayer::State* AnimationPlayer::Find(std::string_view name) const {
    for (const State& state : _states) {
        if (state.name == name) return &state;
    }
    return nullptr;
}

// Replacing a name keeps its place in the order but starts from a fresh state: a clip that was
// playing stops, and a wrap mode set earlier is lost. A null clip is ignored.
void AnimationPlayer::AddClip(std::shared_ptr<const AnimationClip> clip, std::string name) {
    if (!clip) return;
    const WrapMode wrap = clip->Wrap();
    if (State* existing = Find(name)) {
        *existing = State{std::move(name), std::move(clip), wrap};
        return;
    }
    _states.push_back(State{std::move(name), std::move(clip), wrap});
}

bool AnimationPlayer::Play() {
    return !_states.empty() && Play(_states.front().name);
}

// An unknown name returns false and leaves the current clip playing. The chosen clip is not
// rewound, so it carries on if already playing.
bool AnimationPlayer::Play(std::string_view name) {
    State* chosen = Find(name);
    if (!chosen) return false;
    for (State& state : _states) {
        if (&state != chosen) Rewind(state);
    }
    chosen->playing = true;
    SetTicking(true);
    return true;
}

void AnimationPlayer::Stop() {
    for (State& state : _states) Rewind(state);
}

void AnimationPlayer::Stop(std::string_view name) {
    if (State* state = Find(name)) Rewind(*state);
}

bool AnimationPlayer::IsPlaying() const {
    for (const State& state : _states) {
        if (state.playing) return true;
    }
    return false;
}

bool AnimationPlayer::IsPlaying(std::string_view name) const {
    const State* state = Find(name);
    return state && state->playing;
}

bool AnimationPlayer::SetWrapMode(std::string_view name, WrapMode wrap) {
    State* state = Find(name);
    if (!state) return false;
    state->wrap = wrap;
    return true;
}

std::optional<WrapMode> AnimationPlayer::GetWrapMode(std::string_view name) const {
    const State* state = Find(name);
    return state ? std::optional<WrapMode>(state->wrap) : std::nullopt;
}

float AnimationPlayer::Time(std::string_view name) const {
    const State* state = Find(name);
    return state ? state->time : 0.0f;
}

void AnimationPlayer::Advance(float seconds) {
    for (State& state : _states) {
        if (!state.playing) continue;
        // Grows unwrapped, so the time of a looping clip can exceed its length.
        state.time += seconds;
        const float length = state.clip->Length();
        _pose.Clear();
        _pose.Add(*state.clip, WrapTime(state.time, length, state.wrap), 1.0f);
        _pose.Apply(GetNode());
        // Tested after the pose is applied, since rewinding clears the time. With length 1, a step
        // from 0.95 to 1.05 shows the pose at 1, then stops.
        if (PlayEnded(state.time, length, state.wrap)) Rewind(state);
        return;  // one clip plays at a time
    }
}

}  // namespace engine
