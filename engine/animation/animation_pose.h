// The blend of one or more clips sampled at their times, each with a weight, applied to a node
// tree. Continuous properties are averaged by weight; active and sprite come from the heaviest
// clip that animates them. A property that only some of the blended clips animate takes their
// value alone. A track whose node path does not exist below the animated node is skipped.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace engine {

class Node;

class AnimationPose {
public:
    void Clear() { _channels.clear(); }
    // Adds `clip` at clip-local `time` with `weight` (above 0).
    void Add(const AnimationClip& clip, float time, float weight);
    void Apply(Node& root) const;

private:
    struct Channel {
        std::string_view nodePath;  // into the clip, which outlives the pose's use
        AnimatedProperty property = AnimatedProperty::Position;
        std::array<float, 4> sum{};
        float weight = 0.0f;
        std::string_view sprite;
        float heaviest = 0.0f;  // weight behind `sprite` and the discrete value
        float discrete = 0.0f;
    };
    Channel& ChannelFor(std::string_view nodePath, AnimatedProperty property);
    static void ApplyChannel(const Channel& channel, Node& node);

    std::vector<Channel> _channels;
};

}  // namespace engine
