/*
 * Builds, compares and orders scene events. Equality and ordering both start from DueTogether, so
 * times are compared with a tolerance, while parameters are compared by their text for equality
 * and by pointer for order.
 */
#include "scenes/scene_event.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <utility>

namespace Framework::Scene {
namespace {

std::string TextOf(const SceneParamPtr& param) {
    return param ? param->ToText() : std::string();
}

// The shortest text that reads back as the same float ("1.5", "0.033").
std::string TextOf(float value) {
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating null, so the string ends at the returned pointer.
    return std::string(buffer, written.ptr);
}

}  // namespace

SceneEvent::SceneEvent(float time, std::uint32_t msg, SceneParamPtr param1, SceneParamPtr param2) {
    SetSceneEventInfo(time, msg, std::move(param1), std::move(param2));
}

void SceneEvent::SetSceneEventInfo(float time, std::uint32_t msg, SceneParamPtr param1,
                                   SceneParamPtr param2) {
    DispatchTime = time;
    Msg = msg;
    Param1 = std::move(param1);
    Param2 = std::move(param2);
    // The stored text describes the old values and must not outlive them.
    unique.reset();
}

std::string SceneEvent::ParamText() const {
    return TextOf(Param1) + TextOf(Param2);
}

std::size_t SceneEvent::GetHashCode() const {
    // Made anew on each call: time 1.5, message 3 and no parameters give "1.53".
    unique = TextOf(DispatchTime) + std::to_string(Msg) + ParamText();
    return std::hash<std::string>{}(*unique);
}

bool SceneEvent::DueTogether(const SceneEvent& other) const {
    // Times 1.00 and 1.02 count as together, 1.00 and 1.05 do not.
    return std::fabs(DispatchTime - other.DispatchTime) < SmallestDelay;
}

bool SceneEvent::Equals(const SceneEvent& other) const {
    return DueTogether(other) && Msg == other.Msg && ParamText() == other.ParamText();
}

bool SceneEvent::ParamsOrderFirst(const SceneEvent& other) const {
    if (Param1 != other.Param1) return Param1 != nullptr;
    return Param2 != other.Param2 && Param2 != nullptr;
}

bool operator<(const SceneEvent& a, const SceneEvent& b) {
    if (a == b) return false;
    // Time decides only beyond the tolerance: message 5 at 1.02 orders before message 7 at 1.00.
    if (!a.DueTogether(b)) return a.DispatchTime < b.DispatchTime;
    if (a.Msg != b.Msg) return a.Msg < b.Msg;
    return a.ParamsOrderFirst(b);
}

bool operator>(const SceneEvent& a, const SceneEvent& b) {
    if (a == b) return false;
    if (!a.DueTogether(b)) return a.DispatchTime > b.DispatchTime;
    if (a.Msg != b.Msg) return a.Msg > b.Msg;
    return a.ParamsOrderFirst(b);
}

}  // namespace Framework::Scene
