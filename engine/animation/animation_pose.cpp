/*
 * Collects weighted samples from one or more clips and writes the result to a node tree. Add
 * accumulates each track into a channel for its node path and property; Apply then divides by the
 * total weight and sets the node or its AnimationTarget. Channels stay in property order, because
 * alpha is written into the colour already set.
 */
#include "engine/animation/animation_pose.h"

#include <algorithm>

#include "engine/animation/animation_target.h"
#include "engine/object/node.h"

namespace engine {
namespace {

// An empty path gives the root itself; a missing child anywhere along the path gives null.
Node* FindByPath(Node& root, std::string_view path) {
    Node* node = &root;
    while (node && !path.empty()) {
        const std::size_t slash = path.find('/');
        node = node->FindChild(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return node;
}

}  // namespace

// The returned reference holds only until the next insertion.
AnimationPose::Channel& AnimationPose::ChannelFor(std::string_view nodePath, AnimatedProperty property) {
    for (Channel& channel : _channels) {
        if (channel.property == property && channel.nodePath == nodePath) return channel;
    }
    // Kept in property order, so that colour is applied before alpha.
    const auto at = std::upper_bound(
        _channels.begin(), _channels.end(), property,
        [](AnimatedProperty wanted, const Channel& other) { return wanted < other.property; });
    Channel channel;
    channel.nodePath = nodePath;
    channel.property = property;
    return *_channels.insert(at, channel);
}

// Numbers are summed by weight: rotations 0 at 0.25 and 40 at 0.75 sum to 30 over weight 1. On/off
// states and sprites cannot be averaged, so the heaviest sample wins, and on a tie the earlier one
// stays.
void AnimationPose::Add(const AnimationClip& clip, float time, float weight) {
    for (const AnimationTrack& track : clip.Tracks()) {
        Channel& channel = ChannelFor(track.nodePath, track.property);
        const std::array<float, 4> value = track.SampleNumbers(time);
        for (std::size_t i = 0; i < value.size(); ++i) channel.sum[i] += value[i] * weight;
        channel.weight += weight;
        if (weight > channel.heaviest) {
            channel.heaviest = weight;
            channel.discrete = value[0];
            if (track.property == AnimatedProperty::Sprite) channel.sprite = track.sprites[track.KeyAt(time)];
        }
    }
}

void AnimationPose::Apply(Node& root) const {
    for (const Channel& channel : _channels) {
        // Avoids dividing by zero in ApplyChannel.
        if (channel.weight <= 0.0f) continue;
        if (Node* node = FindByPath(root, channel.nodePath)) ApplyChannel(channel, *node);
    }
}

void AnimationPose::ApplyChannel(const Channel& channel, Node& node) {
    std::array<float, 4> value{};
    // Dividing by the weight gathered gives a property animated by only one clip its full value,
    // even at weight 0.25.
    for (std::size_t i = 0; i < value.size(); ++i) value[i] = channel.sum[i] / channel.weight;
    AnimationTarget* target = node.GetComponent<AnimationTarget>();
    switch (channel.property) {
        case AnimatedProperty::Position:
            node.SetLocalPosition({value[0], value[1]});
            break;
        case AnimatedProperty::Scale:
            node.SetLocalScale({value[0], value[1]});
            break;
        case AnimatedProperty::Rotation:
            node.SetLocalRotation(value[0]);
            break;
        case AnimatedProperty::Color:
            if (target) target->SetAnimatedColor({value[0], value[1], value[2], value[3]});
            break;
        case AnimatedProperty::Alpha:
            if (target) {
                // Reads the colour back so that only its alpha changes.
                Color color = target->AnimatedColor();
                color.a = value[0];
                target->SetAnimatedColor(color);
            }
            break;
        case AnimatedProperty::Active:
            node.SetActive(channel.discrete >= 0.5f);
            break;
        case AnimatedProperty::Sprite:
            if (target) target->SetAnimatedSprite(channel.sprite);
            break;
    }
}

}  // namespace engine
