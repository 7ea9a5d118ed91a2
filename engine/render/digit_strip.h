// The ten digits of one font at one pixel size, set once, so a label made of digits alone (a
// score, a combo) is composed from them with no allocation. A strip is made only when its
// composition gives exactly the pixels and width SDL_ttf gives (checked over every digit pair),
// so a label looks the same whichever way it was set.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

struct _TTF_Font;
struct SDL_Surface;

namespace engine {

class DigitStrip {
public:
    // Null when the font lacks a digit or sets digits in a way composing would not reproduce.
    static std::unique_ptr<DigitStrip> Make(_TTF_Font* font);

    // Whether every character of `text` is an ASCII digit (and there is at least one).
    static bool Composable(std::string_view text);
    // The width SDL_ttf gives `digits` (Composable text); the height is the strip's.
    int Width(std::string_view digits) const;
    int Height() const { return _height; }
    // White coverage on transparent white, RGBA32, over the upper-left Width x Height of `into`
    // (which must hold that); the rest of `into` is cleared to transparent white.
    void Compose(std::string_view digits, SDL_Surface* into) const;

private:
    struct Glyph {
        int left = 0;     // where its picture starts from the pen (negative: before it)
        int advance = 0;  // how far it moves the pen, in 1/64 pixel
        int width = 0;
        std::vector<std::uint8_t> alpha;  // width x strip height
    };
    struct Span {
        int left = 0;  // from the pen's start to the picture's left edge
        int right = 0;
    };
    DigitStrip() = default;
    static int AdvanceOf(_TTF_Font* font, char digit, const Glyph& glyph, int wholeAdvance);
    // The pen positions' outer edges over `digits`.
    Span Extent(std::string_view digits) const;
    const Glyph& Of(char digit) const { return _glyphs[static_cast<std::size_t>(digit - '0')]; }

    std::array<Glyph, 10> _glyphs;
    int _height = 0;
};

}  // namespace engine
