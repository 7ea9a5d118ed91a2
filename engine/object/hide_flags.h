#pragma once

#include <cstdint>

namespace engine {

// Development-tool and resource-lifetime flags of a node. The engine only stores them; they
// matter to tools that list nodes and to UnloadUnused, which never frees a DontUnloadUnused node's assets.
enum class HideFlags : std::uint8_t {
    None = 0,
    HideInHierarchy = 1 << 0,
    NotEditable = 1 << 1,
    DontSave = 1 << 2,
    DontUnloadUnused = 1 << 3,
    HideAndDontSave = HideInHierarchy | NotEditable | DontSave | DontUnloadUnused,
};

constexpr HideFlags operator|(HideFlags a, HideFlags b) {
    return static_cast<HideFlags>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool HasFlag(HideFlags flags, HideFlags flag) {
    return (static_cast<std::uint8_t>(flags) & static_cast<std::uint8_t>(flag)) ==
           static_cast<std::uint8_t>(flag);
}

}  // namespace engine
