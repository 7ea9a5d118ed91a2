// Keys by meaning, so that game code needs no platform key codes. The back key of a phone arrives
// as Escape.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

// clang-format off
enum class Key {
    Unknown,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    Escape, Return, Space, Backspace, Tab, Left, Right, Up, Down,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};
// clang-format on

// "A", "7", "Escape", "F11", ...; nothing for a name that is no key (for input scripts).
std::optional<Key> KeyFromName(std::string_view name);
std::string_view KeyName(Key key);
// From an SDL key code; Unknown for keys the engine does not name.
Key KeyFromSdl(int sdlKeycode);

}  // namespace engine
