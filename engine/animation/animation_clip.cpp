/*
 * Turns clip settings into immutable, shared AnimationClip objects and answers what a clip shows
 * at a given moment. Loading runs from LoadAnimationClip or ParseText through
 * AnimationClip::Parse, which reads each track and its keys and gives up at the first error, so a
 * half-read clip is never returned. For playback, WrapTime first folds the running time into the
 * clip's length, then SampleNumbers and KeyAt look up the keys on a track. Both lookups rely on
 * the ascending, non-empty key times that parsing enforces.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/settings_tree.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/object/attribute_reader.h"
#include "engine/resources/resource_loader.h"

namespace engine {
namespace {

struct PropertyName {
    std::string_view name;
    AnimatedProperty property;
};

// Maps element names to properties. An element name not listed here is rejected by ReadTrack, so a
// new property needs an entry here as well as a case in ReadKeyValue.
constexpr std::array<PropertyName, 7> kProperties{{{"position", AnimatedProperty::Position},
                                                   {"scale", AnimatedProperty::Scale},
                                                   {"rotation", AnimatedProperty::Rotation},
                                                   {"color", AnimatedProperty::Color},
                                                   {"alpha", AnimatedProperty::Alpha},
                                                   {"active", AnimatedProperty::Active},
                                                   {"sprite", AnimatedProperty::Sprite}}};

// Packs a key's value into four floats whatever the property, leaving unused slots at zero, so
// that sampling needs no case for each type.
Status ReadKeyValue(AttributeReader& key, AnimatedProperty property, AnimationTrack& track) {
    std::array<float, 4> numbers{};
    switch (property) {
        case AnimatedProperty::Position:
        case AnimatedProperty::Scale: {
            Vec2 value;
            if (Status read = key.Read("value", value); !read) return read;
            numbers = {value.x, value.y, 0.0f, 0.0f};
            break;
        }
        case AnimatedProperty::Rotation:
        case AnimatedProperty::Alpha:
            if (Status read = key.Read("value", numbers[0]); !read) return read;
            break;
        case AnimatedProperty::Color: {
            Color value;
            if (Status read = key.Read("value", value); !read) return read;
            numbers = {value.r, value.g, value.b, value.a};
            break;
        }
        case AnimatedProperty::Active: {
            bool value = false;
            if (Status read = key.Read("value", value); !read) return read;
            numbers[0] = value ? 1.0f : 0.0f;
            break;
        }
        case AnimatedProperty::Sprite: {
            std::string value;
            if (Status read = key.Read("value", value); !read) return read;
            // The text goes into its own list, while the zeroed numbers are still pushed below.
            // That keeps values as long as times, and a sprite key has the same index in all three
            // lists.
            track.sprites.push_back(std::move(value));
            break;
        }
    }
    track.values.push_back(numbers);
    return Status::Success();
}

Status ReadKey(AttributeReader& key, AnimationTrack& track, std::string_view trackName) {
    if (ElementName(key) != "key") {
        return key.ErrorAt("", "unexpected " + key.Element() + " in a <" + std::string(trackName) +
                                   "> track (expected <key>)");
    }
    if (!key.Has("time")) return key.ErrorAt("", "<key> without a time");
    if (!key.Has("value")) return key.ErrorAt("", "<key> without a value");
    float time = 0.0f;
    if (Status read = key.Read("time", time); !read) return read;
    if (time < 0.0f) return key.ErrorAt("time", "key time cannot be negative");
    if (!track.times.empty() && time < track.times.back()) {
        return key.ErrorAt("time", "keys out of order: " + std::to_string(time) + " comes after " +
                                       std::to_string(track.times.back()));
    }
    // The time is stored before its value is read. If the value fails, the lists differ in length,
    // but ReadTrack then returns the error and drops the track.
    track.times.push_back(time);
    return ReadKeyValue(key, track.property, track);
}

Result<AnimationTrack> ReadTrack(AttributeReader& element) {
    const std::string_view name = ElementName(element);
    const auto known = std::find_if(kProperties.begin(), kProperties.end(),
                                    [&](const PropertyName& property) { return property.name == name; });
    if (known == kProperties.end())
        return element.ErrorAt("", "unknown track " + element.Element() + " in a clip");
    AnimationTrack track;
    track.property = known->property;
    if (Status read = element.Read("node", track.nodePath); !read) return read.GetError();
    for (AttributeReader& key : element.Children()) {
        if (Status read = ReadKey(key, track, name); !read) return read.GetError();
    }
    // KeyAt and SampleNumbers index the lists without checking for emptiness, so a track must have
    // at least one key.
    if (track.times.empty()) return element.ErrorAt("", element.Element() + " track without keys");
    return track;
}

}  // namespace

// A path without a slash is returned whole.
std::string ClipNameOf(std::string_view resourcePath) {
    const std::size_t slash = resourcePath.rfind('/');
    return std::string(slash == std::string_view::npos ? resourcePath : resourcePath.substr(slash + 1));
}

bool IsDiscrete(AnimatedProperty property) {
    return property == AnimatedProperty::Active || property == AnimatedProperty::Sprite;
}

// Finds the last key at or before the time by stepping back one from the first later key. With
// keys at 0, 0.5 and 1, time 0.7 gives index 1. A time before the first key gives index 0.
std::size_t AnimationTrack::KeyAt(float time) const {
    const auto after = std::upper_bound(times.begin(), times.end(), time);
    return after == times.begin() ? 0 : static_cast<std::size_t>(after - times.begin()) - 1;
}

// Discrete tracks return the key in force unblended, and times outside the keys hold the nearest
// end. Between keys the result is linear: from 0 at time 0 to 12 at time 0.5, time 0.25 gives t =
// 0.5 and the value 6.
std::array<float, 4> AnimationTrack::SampleNumbers(float time) const {
    if (IsDiscrete(property) || time <= times.front()) return values[KeyAt(time)];
    if (time >= times.back()) return values.back();
    // The early returns leave a time strictly between the first and last key, so low + 1 is always
    // a valid index.
    const std::size_t low = KeyAt(time);
    const float span = times[low + 1] - times[low];
    const float t = span > 0.0f ? (time - times[low]) / span : 1.0f;
    std::array<float, 4> result{};
    for (std::size_t i = 0; i < result.size(); ++i)
        result[i] = values[low][i] + (values[low + 1][i] - values[low][i]) * t;
    return result;
}

AnimationClip::AnimationClip(std::string name, float length, WrapMode wrap,
                             std::vector<AnimationTrack> tracks)
    : _name(std::move(name)), _length(length), _wrap(wrap), _tracks(std::move(tracks)) {}

Result<std::shared_ptr<const AnimationClip>> AnimationClip::Parse(AttributeReader& settings,
                                                                  std::string name) {
    if (ElementName(settings) != "clip") {
        return settings.ErrorAt("", "the document element must be <clip>, not " + settings.Element());
    }
    float length = 0.0f;
    WrapMode wrap = WrapMode::Once;
    if (Status read = settings.Read("length", length); !read) return read.GetError();
    if (Status read = ReadWrapMode(settings, "wrap", wrap); !read) return read.GetError();
    std::vector<AnimationTrack> tracks;
    float lastKey = 0.0f;
    for (AttributeReader& element : settings.Children()) {
        auto track = ReadTrack(element);
        if (!track) return track.GetError();
        // Two tracks clash only when both property and node path match; the same property on
        // different nodes is fine.
        const bool twice = std::any_of(tracks.begin(), tracks.end(), [&](const AnimationTrack& other) {
            return other.property == track.Value().property && other.nodePath == track.Value().nodePath;
        });
        if (twice) return element.ErrorAt("", element.Element() + " track given twice for one node");
        // Must be read before the track is moved into the list on the next line.
        lastKey = std::max(lastKey, track.Value().times.back());
        tracks.push_back(std::move(track).Value());
    }
    // Without a length the clip ends at its latest key over all tracks, or has length 0 when there
    // are no tracks. A given length may exceed the last key, which holds the final pose for the
    // rest, but may not cut keys off.
    if (!settings.Has("length")) {
        length = lastKey;
    } else if (length < lastKey) {
        return settings.ErrorAt("length", "length " + std::to_string(length) +
                                              " ends before the last key at " + std::to_string(lastKey));
    }
    // Comes after all the reads above, since an attribute still unread at this point counts as
    // unknown.
    if (Status complete = settings.CheckAllRead(); !complete) return complete.GetError();
    return std::make_shared<const AnimationClip>(std::move(name), length, wrap, std::move(tracks));
}

Result<std::shared_ptr<const AnimationClip>> AnimationClip::ParseText(std::string_view text,
                                                                      const std::string& file,
                                                                      std::string name) {
    auto settings = ReadSettingsText(text, file);
    if (!settings) return settings.GetError();
    return Parse(settings.Value(), std::move(name));
}

Result<std::shared_ptr<const AnimationClip>> LoadAnimationClip(ResourceLoader& resources,
                                                               std::string_view resourcePath) {
    // The name comes from the resource path, because the callback below is handed only the file
    // path.
    const std::string name = ClipNameOf(resourcePath);
    return resources.Load<AnimationClip>(
        resourcePath, ResourceKind::AnimationClip,
        [&](const std::filesystem::path& file) -> Result<std::shared_ptr<const AnimationClip>> {
            auto settings = ReadSettingsFile(file);
            if (!settings) return settings.GetError();
            return AnimationClip::Parse(settings.Value(), name);
        });
}

// Negative times count as 0. With length 1, time 1.5 shows 1 for once and clamp, and 0.5 for loop
// and pingpong. A loop at exactly its length is back at 0, so it does not show its end pose there.
float WrapTime(float time, float length, WrapMode wrap) {
    // Also keeps fmod from dividing by zero, which would give NaN.
    if (length <= 0.0f) return 0.0f;
    switch (wrap) {
        case WrapMode::Once:
        case WrapMode::ClampForever:
            return std::clamp(time, 0.0f, length);
        case WrapMode::Loop:
            return std::fmod(std::max(time, 0.0f), length);
        case WrapMode::PingPong: {
            // One full cycle is there and back, twice the length; the second half is mirrored.
            // With length 1, time 1.75 gives phase 1.75 and shows 0.25.
            const float phase = std::fmod(std::max(time, 0.0f), 2.0f * length);
            return phase <= length ? phase : 2.0f * length - phase;
        }
    }
    return 0.0f;
}

// Takes the unwrapped play time. A "once" clip of length 0 has ended as soon as it is first
// advanced.
bool PlayEnded(float time, float length, WrapMode wrap) {
    return wrap == WrapMode::Once && time >= length;
}

Status ReadWrapMode(AttributeReader& settings, std::string_view name, WrapMode& out) {
    return settings.ReadChoice(name, out,
                               {{"once", WrapMode::Once},
                                {"loop", WrapMode::Loop},
                                {"pingpong", WrapMode::PingPong},
                                {"clamp", WrapMode::ClampForever}});
}

}  // namespace engine
