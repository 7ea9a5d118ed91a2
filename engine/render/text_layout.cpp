/*
 * Turns UTF-8 text into positioned lines of runs. Decode yields code points with their byte
 * ranges, AssignFaces gives each a face and a script, and WrapParagraph then picks line ends for
 * each stretch between newlines, using LineBuilder to measure candidates and build the chosen
 * lines. LayOutText drives these steps in that order and finally stacks the lines. Faces must be
 * assigned before anything is measured, because runs are cut where face or script changes.
 */
#include "engine/render/text_layout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>

#include "engine/render/font_library.h"

namespace engine {
namespace {

// One decoded code point rather than a font's glyph. Its byte range lets a run be cut from the
// original text without encoding it again.
struct Glyph {
    char32_t codepoint = 0;
    std::size_t begin = 0;  // byte range in the text
    std::size_t end = 0;
    int face = 0;
    bool thai = false;
};

bool InRange(char32_t c, char32_t first, char32_t last) {
    return c >= first && c <= last;
}

bool IsThai(char32_t c) {
    return InRange(c, 0x0E00, 0x0E7F);
}

bool IsCombining(char32_t c) {
    return InRange(c, 0x0300, 0x036F) || InRange(c, 0x1AB0, 0x1AFF) || InRange(c, 0x1DC0, 0x1DFF) ||
           InRange(c, 0x20D0, 0x20FF) || InRange(c, 0xFE00, 0xFE0F) || InRange(c, 0xFE20, 0xFE2F) ||
           c == 0x200D || c == 0x0E31 || InRange(c, 0x0E34, 0x0E3A) || InRange(c, 0x0E47, 0x0E4E);
}

bool IsSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000;
}

// Characters that take the face (and script) of the text around them when that face has them.
bool IsNeutral(char32_t c) {
    // The test for ASCII comes before std::ispunct, which is defined only for values that fit an
    // unsigned char (and EOF).
    return IsCombining(c) || IsSpace(c) || (c < 0x80 && std::ispunct(static_cast<int>(c))) ||
           InRange(c, 0x2000, 0x206F);
}

// Han, kana and CJK punctuation: a line may break before or after each of them.
bool IsCjk(char32_t c) {
    return InRange(c, 0x3000, 0x30FF) || InRange(c, 0x3400, 0x4DBF) || InRange(c, 0x4E00, 0x9FFF) ||
           InRange(c, 0xF900, 0xFAFF) || InRange(c, 0xFF00, 0xFFEF);
}

bool IsClosingPunctuation(char32_t c) {
    static constexpr char32_t kClosing[] = {
        U'、', U'。', U'，', U'．', U'」', U'』', U'）', U'！', U'？', U'：', U'；', U'〉', U'》',
        U'ー', U'ぁ', U'ぃ', U'ぅ', U'ぇ', U'ぉ', U'っ', U'ゃ', U'ゅ', U'ょ', U'ァ', U'ィ', U'ゥ',
        U'ェ', U'ォ', U'ッ', U'ャ', U'ュ', U'ョ', U',',  U'.',  U')',  U'!',  U'?',  U':',  U';'};
    return std::find(std::begin(kClosing), std::end(kClosing), c) != std::end(kClosing);
}

bool IsOpeningPunctuation(char32_t c) {
    static constexpr char32_t kOpening[] = {U'「', U'『', U'（', U'〈', U'《', U'('};
    return std::find(std::begin(kOpening), std::end(kOpening), c) != std::end(kOpening);
}

// Thai vowels written before their consonant stay with it.
bool IsThaiLeadingVowel(char32_t c) {
    return InRange(c, 0x0E40, 0x0E44);
}

std::vector<Glyph> Decode(std::string_view text) {
    std::vector<Glyph> glyphs;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The high bits of the lead byte give the sequence's length; 0 marks a byte that cannot
        // start one, such as a continuation byte.
        const std::size_t length = lead < 0x80         ? 1
                                   : lead >> 5 == 0x6  ? 2
                                   : lead >> 4 == 0xE  ? 3
                                   : lead >> 3 == 0x1E ? 4
                                                       : 0;
        if (length == 0 || i + length > text.size()) {
            ++i;  // a stray byte: skipped rather than shown as garbage
            continue;
        }
        // The shift leaves just the payload bits of the lead byte. For E0 B8 81 the length is 3
        // and the mask 0x0F, so the lead gives 0; the next bytes add 0x38 and 0x01, six bits each,
        // for U+0E01.
        char32_t codepoint = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k)
            codepoint = (codepoint << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        glyphs.push_back({codepoint, i, i + length});
        i += length;
    }
    return glyphs;
}

void AssignFaces(FontLibrary& fonts, std::vector<Glyph>& glyphs, bool bold) {
    const Glyph* previous = nullptr;
    for (Glyph& glyph : glyphs) {
        // A newline is never drawn, so it needs no face. It does not become the previous glyph
        // either: a neutral character opening the next line still follows the last character
        // before the break.
        if (glyph.codepoint == '\n') continue;
        if (previous && IsNeutral(glyph.codepoint) && fonts.Provides(previous->face, glyph.codepoint)) {
            // Taking over the script as well as the face keeps the run whole: a bracket after a
            // Thai letter stays in the Thai run if that face has it, and a combining mark is
            // shaped together with its base.
            glyph.face = previous->face;
            glyph.thai = previous->thai;
        } else {
            glyph.face = fonts.FaceFor(glyph.codepoint, bold);
            glyph.thai = IsThai(glyph.codepoint);
        }
        previous = &glyph;
    }
}

// The order of the tests matters. Spaces never start a word, so they trail the word before them
// and the break falls after the last one. That break is allowed whatever follows, except a
// combining mark; the punctuation rules apply only where there is no space.
bool BreakBefore(const std::vector<Glyph>& glyphs, std::size_t i) {
    if (i == 0) return false;
    const char32_t before = glyphs[i - 1].codepoint;
    const char32_t after = glyphs[i].codepoint;
    if (IsCombining(after) || IsSpace(after)) return false;
    if (IsSpace(before)) return true;
    if (IsOpeningPunctuation(before) || IsClosingPunctuation(after)) return false;
    return IsCjk(before) || IsCjk(after);
}

// Inside a word too wide for a line: anywhere but inside a cluster.
bool ClusterBoundary(const std::vector<Glyph>& glyphs, std::size_t i) {
    return i > 0 && !IsCombining(glyphs[i].codepoint) && !IsThaiLeadingVowel(glyphs[i - 1].codepoint);
}

// Measures and builds ranges of glyphs, cutting both into runs the same way so that a measured
// width matches the built line. It holds references to the glyphs and the style and a view of the
// text, so all of them must outlive it.
class LineBuilder {
public:
    LineBuilder(FontLibrary& fonts, std::string_view text, const std::vector<Glyph>& glyphs,
                const TextStyle& style)
        : _fonts(fonts), _text(text), _glyphs(glyphs), _style(style) {}

    // Width of glyphs [first, last), each run shaped on its own.
    int Measure(std::size_t first, std::size_t last) {
        int width = 0;
        ForEachRun(first, last, [&](std::size_t a, std::size_t b) { width += MeasureRun(a, b); });
        return width;
    }

    TextLine Build(std::size_t first, std::size_t last) {
        while (last > first && IsSpace(_glyphs[last - 1].codepoint)) --last;
        TextLine line;
        // A run starts where the width so far ends: runs 30 and 20 pixels wide get x 0 and 30, and
        // the line ends up 50 wide.
        ForEachRun(first, last, [&](std::size_t a, std::size_t b) {
            TextRun run{_glyphs[a].face, _glyphs[a].thai,
                        std::string(_text.substr(_glyphs[a].begin, _glyphs[b - 1].end - _glyphs[a].begin)),
                        line.width, MeasureRun(a, b)};
            line.width += run.width;
            AddMetrics(line, run.face);
            line.runs.push_back(std::move(run));
        });
        // A blank line has no run to take its height from, so it borrows the metrics of the first
        // fallback face and still takes up space in the block.
        if (line.runs.empty() && !_fonts.FallbackOrder(_style.bold).empty()) {
            AddMetrics(line, _fonts.FallbackOrder(_style.bold).front());
        }
        return line;
    }

private:
    // Calls visit for each longest stretch of one face and script. An empty range makes no call,
    // and the end is tested first so that the glyph at last, which may lie past the vector, is not
    // read.
    template <typename Visit>
    void ForEachRun(std::size_t first, std::size_t last, Visit&& visit) {
        std::size_t start = first;
        for (std::size_t i = first + 1; i <= last; ++i) {
            if (i == last || _glyphs[i].face != _glyphs[start].face ||
                _glyphs[i].thai != _glyphs[start].thai) {
                if (start < i) visit(start, i);
                start = i;
            }
        }
    }

    int MeasureRun(std::size_t first, std::size_t last) {
        TTF_Font* font = _fonts.Font(_glyphs[first].face, _style.pixelSize);
        if (!font) return 0;
        // The script is a setting of the shared font, so it has to be set before each measurement;
        // an earlier run may have left another one.
        PrepareRunFont(font, _glyphs[first].thai);
        // SDL_ttf expects a null-terminated string, which a slice of the view is not.
        const std::string piece(
            _text.substr(_glyphs[first].begin, _glyphs[last - 1].end - _glyphs[first].begin));
        int width = 0;
        int height = 0;
        TTF_SizeUTF8(font, piece.c_str(), &width, &height);
        return width;
    }

    void AddMetrics(TextLine& line, int face) {
        TTF_Font* font = _fonts.Font(face, _style.pixelSize);
        if (!font) return;
        line.ascent = std::max(line.ascent, TTF_FontAscent(font));
        // SDL_ttf reports the descent as a negative number, so an ascent of 20 and a descent of -5
        // need 25 pixels. The larger of this and the line skip counts, and the tallest face on the
        // line decides.
        line.height =
            std::max({line.height, TTF_FontLineSkip(font), TTF_FontAscent(font) - TTF_FontDescent(font)});
    }

    FontLibrary& _fonts;
    std::string_view _text;
    const std::vector<Glyph>& _glyphs;
    const TextStyle& _style;
};

// Greedy filling of one paragraph (no hard breaks inside): whole words while they fit, a word
// wider than the line split at cluster boundaries.
void WrapParagraph(LineBuilder& builder, const std::vector<Glyph>& glyphs, std::size_t first,
                   std::size_t last, const TextStyle& style, std::vector<TextLine>& lines) {
    if (!style.wrap || style.maxWidth <= 0) {
        lines.push_back(builder.Build(first, last));
        return;
    }
    std::size_t lineStart = first;
    int lineWidth = 0;
    std::size_t wordStart = first;
    while (wordStart < last) {
        std::size_t wordEnd = wordStart + 1;
        while (wordEnd < last && !BreakBefore(glyphs, wordEnd)) ++wordEnd;
        // Spaces at the end of a word do not count when testing the fit, since Build trims them at
        // a line's end. With a limit of 100 and 60 used, a word of 38 plus a space of 5 still
        // fits.
        std::size_t inkEnd = wordEnd;
        while (inkEnd > wordStart && IsSpace(glyphs[inkEnd - 1].codepoint)) --inkEnd;
        const int inkWidth = builder.Measure(wordStart, inkEnd);
        // The first condition keeps a wide word at the start of a line from pushing out an empty
        // line.
        if (lineStart < wordStart && lineWidth + inkWidth > style.maxWidth) {
            lines.push_back(builder.Build(lineStart, wordStart));
            lineStart = wordStart;
            lineWidth = 0;
        }
        if (lineStart == wordStart && inkWidth > style.maxWidth) {
            // Split the word: the longest prefix that fits (at least one cluster) per line.
            std::size_t cut = wordStart + 1;
            for (std::size_t i = wordStart + 1; i < inkEnd; ++i) {
                if (!ClusterBoundary(glyphs, i)) continue;
                // Prefixes are measured from the word's start each time, because shaping can make
                // a piece's width differ from the sum of its characters.
                if (builder.Measure(wordStart, i) > style.maxWidth) break;
                cut = i;
            }
            while (cut < inkEnd && !ClusterBoundary(glyphs, cut)) ++cut;
            // The rest of the word goes round the loop as a new word on a new line. When no cut is
            // left, the word is a single cluster and stays whole, even if wider than the limit.
            if (cut < inkEnd) {
                lines.push_back(builder.Build(wordStart, cut));
                lineStart = wordStart = cut;
                lineWidth = 0;
                continue;
            }
        }
        // The width now includes the trailing spaces, since the next word on this line would stand
        // after them.
        lineWidth += builder.Measure(wordStart, wordEnd);
        wordStart = wordEnd;
    }
    // Whatever is left forms the last line. An empty paragraph skips the loop and gets its one
    // blank line here.
    lines.push_back(builder.Build(lineStart, last));
}

}  // namespace

void PrepareRunFont(_TTF_Font* font, bool thai) {
    // "Zzzz" is the ISO 15924 code for an uncoded script. Setting it for other runs also clears
    // the "Thai" that an earlier run may have left on the same font.
    TTF_SetFontScriptName(font, thai ? "Thai" : "Zzzz");
}

TextBlock LayOutText(FontLibrary& fonts, std::string_view text, const TextStyle& style) {
    TextBlock block;
    if (fonts.Empty() || text.empty()) return block;
    std::vector<Glyph> glyphs = Decode(text);
    AssignFaces(fonts, glyphs, style.bold);
    LineBuilder builder(fonts, text, glyphs, style);
    std::size_t paragraph = 0;
    // The index runs one past the last glyph to close the final paragraph, which has no newline of
    // its own. Text "a\n" therefore gives two lines, the second blank.
    for (std::size_t i = 0; i <= glyphs.size(); ++i) {
        if (i < glyphs.size() && glyphs[i].codepoint != '\n') continue;
        WrapParagraph(builder, glyphs, paragraph, i, style, block.lines);
        paragraph = i + 1;
    }
    for (TextLine& line : block.lines) {
        line.top = block.height;
        block.height += line.height;
        block.width = std::max(block.width, line.width);
    }
    return block;
}

}  // namespace engine
