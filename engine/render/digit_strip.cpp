/*
 * Measures and renders each digit of a font once, then sets numbers by stepping a pen in 1/64
 * pixel and merging the stored coverage at the pen's whole pixel. Make builds the glyphs, refines
 * their advances through AdvanceOf, and returns a strip only after a trial composition matches
 * SDL_ttf's own rendering. Extent holds the pen arithmetic that Width and Compose share, so the
 * measured width and the placed pixels agree. A finished strip keeps no reference to the font.
 */
#include "engine/render/digit_strip.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <string>

namespace engine {
namespace {

constexpr SDL_Color kWhite{255, 255, 255, 255};

// Every ordered pair of digits, side by side: whatever kerning or overlap a font has between two
// digits shows in it.
std::string EveryDigitPair() {
    // The string runs 00, 01, 02 up to 99, 200 digits in all, and the pen's fractions build up
    // along the whole of it.
    std::string pairs;
    for (char first = '0'; first <= '9'; ++first) {
        for (char second = '0'; second <= '9'; ++second) {
            pairs += first;
            pairs += second;
        }
    }
    return pairs;
}

// Coverage of a blended rendering merged over `width` x `height` transparent white, strongest
// wins: how labels take SDL_ttf's pixels.
std::vector<std::uint8_t> MergedAlpha(SDL_Surface* glyphs, int width, int height) {
    // Only the area both sizes share is read: rows or columns beyond the target are cut off, and
    // cells the rendering does not reach stay 0.
    std::vector<std::uint8_t> alpha(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    SDL_LockSurface(glyphs);
    for (int y = 0; y < std::min(height, glyphs->h); ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(glyphs->pixels) + y * glyphs->pitch);
        for (int x = 0; x < std::min(width, glyphs->w); ++x) {
            auto& cell = alpha[static_cast<std::size_t>(y * width + x)];
            // The top byte is alpha only in ARGB8888, which is why Make checks the format of each
            // digit's rendering first.
            cell = std::max(cell, static_cast<std::uint8_t>(row[x] >> 24));
        }
    }
    SDL_UnlockSurface(glyphs);
    return alpha;
}

}  // namespace

// Light hinting leaves advances in fractions of a pixel and SDL_ttf places each glyph at its
// pen's whole pixel, so the advance is found in 1/64 pixel: the one that gives SDL_ttf's width
// for runs of the digit of several lengths.
int DigitStrip::AdvanceOf(TTF_Font* font, char digit, const Glyph& glyph, int wholeAdvance) {
    constexpr int kRuns[] = {2, 3, 5, 8, 13, 21, 34, 55, 89};
    int widths[std::size(kRuns)] = {};
    for (std::size_t i = 0; i < std::size(kRuns); ++i) {
        const std::string run(static_cast<std::size_t>(kRuns[i]), digit);
        int height = 0;
        TTF_SizeUTF8(font, run.c_str(), &widths[i], &height);
    }
    // Tries one pixel either way of the whole advance. One step moves the end of the 89-digit run
    // by 89/64 pixel, more than a whole one, so at most one advance can fit every run.
    for (int advance = (wholeAdvance - 1) * 64; advance <= (wholeAdvance + 1) * 64; ++advance) {
        bool fits = true;
        for (std::size_t i = 0; i < std::size(kRuns) && fits; ++i) {
            const int lastPen = (kRuns[i] - 1) * advance / 64;
            // The run ends at the pen or at the last picture's edge, whichever is further. With
            // advance 608 (9.5 pixels), left 0 and width 9, two digits give max(19, 18) = 19;
            // advance 576 would give 18.
            const int right = std::max(kRuns[i] * advance / 64, lastPen + glyph.left + glyph.width);
            fits = right - glyph.left == widths[i];
        }
        if (fits) return advance;
    }
    return wholeAdvance * 64;  // the pair check below then refuses the strip
}

// Of indexes the glyphs by digit - '0' without a check, so text has to pass this before Width or
// Compose sees it.
bool DigitStrip::Composable(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Metrics and pictures are taken from the font as it is set now, so hinting and other settings
// must be in place before the call.
std::unique_ptr<DigitStrip> DigitStrip::Make(TTF_Font* font) {
    if (!font) return nullptr;
    std::unique_ptr<DigitStrip> strip(new DigitStrip());
    // The descent is negative, so subtracting it adds: ascent 19, descent -5 and line skip 23 give
    // 24.
    strip->_height = std::max(TTF_FontLineSkip(font), TTF_FontAscent(font) - TTF_FontDescent(font));
    if (strip->_height <= 0) return nullptr;
    for (char digit = '0'; digit <= '9'; ++digit) {
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        if (!TTF_GlyphIsProvided32(font, static_cast<Uint32>(digit)) ||
            TTF_GlyphMetrics32(font, static_cast<Uint32>(digit), &minX, &maxX, &minY, &maxY, &advance) != 0)
            return nullptr;
        const char text[2] = {digit, '\0'};
        SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, text, kWhite);
        if (!glyphs) return nullptr;
        Glyph& glyph = strip->_glyphs[static_cast<std::size_t>(digit - '0')];
        // The rendered picture starts at the pen, or left of it when the glyph reaches back: minX
        // 2 gives 0, minX -1 gives -1.
        glyph.left = std::min(0, minX);
        glyph.advance = advance;
        glyph.width = glyphs->w;
        // Kept in a variable because the surface is freed before the refusal below returns.
        const bool blended = glyphs->format->format == SDL_PIXELFORMAT_ARGB8888;
        if (blended) glyph.alpha = MergedAlpha(glyphs, glyph.width, strip->_height);
        SDL_FreeSurface(glyphs);
        if (!blended) return nullptr;
    }
    for (char digit = '0'; digit <= '9'; ++digit) {
        // Until here the advance is in whole pixels; Extent and Compose need it in 1/64 pixel, so
        // this comes before the check.
        Glyph& glyph = strip->_glyphs[static_cast<std::size_t>(digit - '0')];
        glyph.advance = AdvanceOf(font, digit, glyph, glyph.advance);
    }

    // The strip is kept only if it sets every digit pair as SDL_ttf does, to the pixel.
    const std::string pairs = EveryDigitPair();
    int width = 0, height = 0;
    if (TTF_SizeUTF8(font, pairs.c_str(), &width, &height) != 0 || width != strip->Width(pairs))
        return nullptr;
    SDL_Surface* expected = TTF_RenderUTF8_Blended(font, pairs.c_str(), kWhite);
    if (!expected) return nullptr;
    const std::vector<std::uint8_t> wanted = MergedAlpha(expected, width, strip->_height);
    SDL_FreeSurface(expected);
    SDL_Surface* composed =
        SDL_CreateRGBSurfaceWithFormat(0, width, strip->_height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!composed) return nullptr;
    strip->Compose(pairs, composed);
    // Comparing alpha is enough, as Compose writes white into every pixel.
    bool same = true;
    for (int y = 0; y < strip->_height && same; ++y) {
        const auto* row = static_cast<const Uint8*>(composed->pixels) + y * composed->pitch;
        for (int x = 0; x < width && same; ++x)
            same = row[x * 4 + 3] == wanted[static_cast<std::size_t>(y * width + x)];
    }
    SDL_FreeSurface(composed);
    return same ? std::move(strip) : nullptr;
}

// With advance 608, left -1 and width 9, three digits put the pen at 0, 9 and 19; the pictures
// span -1 to 27, the final pen is at 28, and the width is 29.
DigitStrip::Span DigitStrip::Extent(std::string_view digits) const {
    Span span;
    int pen = 0;  // in 1/64 pixel
    for (char digit : digits) {
        const Glyph& glyph = Of(digit);
        span.left = std::min(span.left, pen / 64 + glyph.left);
        span.right = std::max(span.right, pen / 64 + glyph.left + glyph.width);
        pen += glyph.advance;
    }
    span.right = std::max(span.right, pen / 64);
    return span;
}

int DigitStrip::Width(std::string_view digits) const {
    const Span span = Extent(digits);
    return span.right - span.left;
}

void DigitStrip::Compose(std::string_view digits, SDL_Surface* into) const {
    const Span span = Extent(digits);
    auto* pixels = static_cast<Uint8*>(into->pixels);
    // The whole surface is cleared, not just the part about to be written, so a reused one shows
    // nothing of a longer number before it.
    for (int y = 0; y < into->h; ++y) {
        Uint8* row = pixels + y * into->pitch;
        for (int x = 0; x < into->w; ++x) {
            row[x * 4 + 0] = 255;
            row[x * 4 + 1] = 255;
            row[x * 4 + 2] = 255;
            row[x * 4 + 3] = 0;
        }
    }
    int pen = 0;
    for (char digit : digits) {
        const Glyph& glyph = Of(digit);
        // Subtracting the span's left edge puts the leftmost pixel in column 0, even when the
        // first digit starts before the pen.
        const int left = pen / 64 + glyph.left - span.left;
        for (int y = 0; y < _height; ++y) {
            Uint8* row = pixels + y * into->pitch;
            const std::uint8_t* coverage = glyph.alpha.data() + static_cast<std::size_t>(y * glyph.width);
            for (int x = 0; x < glyph.width; ++x) {
                Uint8& alpha = row[(left + x) * 4 + 3];
                alpha = std::max(alpha, coverage[x]);
            }
        }
        pen += glyph.advance;
    }
}

}  // namespace engine
