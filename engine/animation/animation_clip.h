// An animation clip: keyframed tracks of node properties over time. Clips are XML assets loaded
// by resource path ("Anim/" + name, kind AnimationClip):
//
//   <?xml version="1.0" encoding="utf-8"?>
//   <clip length="1.0" wrap="loop">               <!-- both optional: last key time, once -->
//     <position node="body">                      <!-- node: a path of child names below the animated node
//     -->
//       <key time="0" value="0,0"/>
//       <key time="0.5" value="0,12"/>
//     </position>
//     <scale> <key time="0" value="1,1"/> </scale>
//     <rotation> <key time="0" value="0"/> <key time="1" value="360"/> </rotation>   <!-- degrees -->
//     <color> <key time="0" value="#ffffff"/> </color>
//     <alpha> <key time="0" value="1"/> <key time="1" value="0"/> </alpha>
//     <active node="spark"> <key time="0" value="false"/> <key time="0.2" value="true"/> </active>
//     <sprite> <key time="0" value="unit/henry_a"/> <key time="0.5" value="unit/henry_b"/> </sprite>
//   </clip>
//
// Position, scale, rotation, colour and alpha are interpolated linearly between keys; active and
// sprite change at their keys. Before the first key a track holds its first value, after the last
// its last. Wrap modes: once (plays to the end and stops), loop, pingpong, clamp (plays to the end
// and holds it, still playing). The file is checked as strictly as a template: unknown elements
// or attributes, keys out of order, a track given twice, or values that do not parse are errors
// naming the file and line.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/error.h"

namespace engine {

class AttributeReader;
class ResourceLoader;

enum class WrapMode { Once, Loop, PingPong, ClampForever };
// In application order: alpha comes after colour so that it can fade a coloured node.
enum class AnimatedProperty { Position, Scale, Rotation, Color, Alpha, Active, Sprite };

// Continuous properties blend; the others switch at their keys.
bool IsDiscrete(AnimatedProperty property);

struct AnimationTrack {
    std::string nodePath;  // empty: the animated node itself
    AnimatedProperty property = AnimatedProperty::Position;
    std::vector<float> times;                  // ascending
    std::vector<std::array<float, 4>> values;  // numeric keys (active: 0 or 1)
    std::vector<std::string> sprites;          // sprite keys

    // The numeric value at `time`, and the sprite key index in force at it.
    std::array<float, 4> SampleNumbers(float time) const;
    std::size_t KeyAt(float time) const;
};

class AnimationClip {
public:
    AnimationClip(std::string name, float length, WrapMode wrap, std::vector<AnimationTrack> tracks);

    // Parses clip settings (see ReadSettingsTree); `name` is the clip's name, usually the file name.
    static Result<std::shared_ptr<const AnimationClip>> Parse(AttributeReader& settings, std::string name);
    static Result<std::shared_ptr<const AnimationClip>> ParseText(std::string_view text,
                                                                  const std::string& file, std::string name);

    const std::string& Name() const { return _name; }
    float Length() const { return _length; }
    WrapMode Wrap() const { return _wrap; }
    const std::vector<AnimationTrack>& Tracks() const { return _tracks; }

private:
    std::string _name;
    float _length;
    WrapMode _wrap;
    std::vector<AnimationTrack> _tracks;
};

// The name a clip loaded from `resourcePath` gets: its last part ("Henry_idle" for "Anim/Henry_idle").
std::string ClipNameOf(std::string_view resourcePath);
// Loads the clip at `resourcePath` once (the resource cache shares it), named as above.
Result<std::shared_ptr<const AnimationClip>> LoadAnimationClip(ResourceLoader& resources,
                                                               std::string_view resourcePath);

// The clip-local time that a play `time` seconds long shows.
float WrapTime(float time, float length, WrapMode wrap);
// True once a play of `time` seconds has ended (only "once" plays end).
bool PlayEnded(float time, float length, WrapMode wrap);
// Reads a wrap attribute ("once", "loop", "pingpong", "clamp").
Status ReadWrapMode(AttributeReader& settings, std::string_view name, WrapMode& out);

}  // namespace engine
