// The character classes of the XML readers, and a byte comparison, shared by XmlReader's inline
// fast path and its body.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace engine::xml_chars {

// The character classes of XmlDocument's parser: a name starts with a letter, '_', ':' or any
// byte of a multi-byte UTF-8 character, and goes on with digits, '-' and '.' too.
// A plain value stops at kPlainStop: markup, an entity or a line end to normalise.
enum : std::uint8_t { kSpace = 1, kNameStart = 2, kName = 4, kPlainStop = 8 };

constexpr std::array<std::uint8_t, 256> MakeClasses() {
    std::array<std::uint8_t, 256> classes{};
    for (int c = 0; c < 256; ++c) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool start = letter || c == '_' || c == ':' || c >= 0x80;
        const bool name = start || (c >= '0' && c <= '9') || c == '-' || c == '.';
        const bool space = c == ' ' || c == '\t' || c == '\n' || c == '\r';
        const bool stop = c == '<' || c == '&' || c == '\r';
        classes[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(
            (space ? kSpace : 0) | (start ? kNameStart : 0) | (name ? kName : 0) | (stop ? kPlainStop : 0));
    }
    return classes;
}
inline constexpr std::array<std::uint8_t, 256> kClasses = MakeClasses();

inline bool Is(char c, std::uint8_t kind) {
    return (kClasses[static_cast<unsigned char>(c)] & kind) != 0;
}

// Whether `count` bytes at `a` and `b` are the same, compared eight at a time: for the short runs
// the readers compare, a call to memcmp costs more than the comparison.
inline bool SameBytes(const char* a, const char* b, std::size_t count) {
    for (; count >= 8; a += 8, b += 8, count -= 8) {
        std::uint64_t x = 0;
        std::uint64_t y = 0;
        std::memcpy(&x, a, 8);
        std::memcpy(&y, b, 8);
        if (x != y) return false;
    }
    for (; count > 0; ++a, ++b, --count) {
        if (*a != *b) return false;
    }
    return true;
}

}  // namespace engine::xml_chars
