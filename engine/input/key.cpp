/*
 * Translates between SDL key codes, the engine's Key values and their text names. Both directions
 * of the name lookup use one table indexed by a Key's number, and the SDL side turns runs of codes
 * into runs of Key values by plain arithmetic. The order of the enumerators in key.h is therefore
 * part of the contract here.
 */
#include "engine/input/key.h"

#include <SDL_keyboard.h>

#include <array>

namespace engine {
namespace {

// Entry i names the Key whose number is i, so a new Key needs its name at the same position. F12
// must stay the last enumerator, since it sets the size.
constexpr std::array<std::string_view, static_cast<std::size_t>(Key::F12) + 1> kNames{
    "Unknown", "A",      "B",      "C",     "D",         "E",   "F",    "G",     "H",   "I",    "J",  "K",
    "L",       "M",      "N",      "O",     "P",         "Q",   "R",    "S",     "T",   "U",    "V",  "W",
    "X",       "Y",      "Z",      "0",     "1",         "2",   "3",    "4",     "5",   "6",    "7",  "8",
    "9",       "Escape", "Return", "Space", "Backspace", "Tab", "Left", "Right", "Up",  "Down", "F1", "F2",
    "F3",      "F4",     "F5",     "F6",    "F7",        "F8",  "F9",   "F10",   "F11", "F12"};

// Relies on consecutive enumerators: Offset(Key::A, 2) is Key::C.
Key Offset(Key first, int offset) {
    return static_cast<Key>(static_cast<int>(first) + offset);
}

}  // namespace

std::optional<Key> KeyFromName(std::string_view name) {
    // Starts at 1 so that "Unknown" is no key name. The match is exact, so "escape" finds nothing.
    for (std::size_t i = 1; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<Key>(i);
    }
    return std::nullopt;
}

std::string_view KeyName(Key key) {
    return kNames[static_cast<std::size_t>(key)];
}

Key KeyFromSdl(int code) {
    if (code >= SDLK_a && code <= SDLK_z) return Offset(Key::A, code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9) return Offset(Key::Num0, code - SDLK_0);
    if (code >= SDLK_F1 && code <= SDLK_F12) return Offset(Key::F1, code - SDLK_F1);
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        default:
            return Key::Unknown;
    }
}

}  // namespace engine
