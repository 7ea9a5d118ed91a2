// Framework::Scene::SceneEvent: a scene message due at a time, with two free parameters. Events
// due within SmallestDelay of each other count as due at the same time; among those, the message
// and then the parameters order them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "scenes/scene_param.h"

namespace Framework::Scene {

class SceneEvent {
public:
    static constexpr float SmallestDelay = 0.033f;

    SceneEvent(float time, std::uint32_t msg, SceneParamPtr param1, SceneParamPtr param2);
    void SetSceneEventInfo(float time, std::uint32_t msg, SceneParamPtr param1, SceneParamPtr param2);

    // The hash of the text of time, message and parameters (kept in `unique` once made).
    std::size_t GetHashCode() const;
    bool Equals(const SceneEvent& other) const;

    friend bool operator==(const SceneEvent& a, const SceneEvent& b) { return a.Equals(b); }
    friend bool operator<(const SceneEvent& a, const SceneEvent& b);
    friend bool operator>(const SceneEvent& a, const SceneEvent& b);

    std::uint32_t Msg = 0;
    float DispatchTime = 0.0f;
    SceneParamPtr Param1;
    SceneParamPtr Param2;

private:
    // The parameters' part of the hash text; the time is compared within SmallestDelay instead.
    std::string ParamText() const;
    bool DueTogether(const SceneEvent& other) const;
    // Among events due together with one message: a present parameter that differs from the
    // other's orders first.
    bool ParamsOrderFirst(const SceneEvent& other) const;

    mutable std::optional<std::string> unique;
};

}  // namespace Framework::Scene
