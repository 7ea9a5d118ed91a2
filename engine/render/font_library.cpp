/*
 * Reads the font folder once, on first need, and hands out fonts by face index and pixel size.
 * Load keeps each usable file's bytes in memory and builds the two fallback orders; FaceFor walks
 * one of them, asking Provides, which in turn opens the face through Font at a small probe size.
 * Opened fonts stay in _open until the library is destroyed and keep reading from the stored
 * bytes, so _faces must not change after Load.
 */
#include "engine/render/font_library.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/core/log.h"

namespace engine {
namespace {

// Glyph coverage does not depend on the size; probes use one small size.
constexpr int kProbeSize = 16;

bool IsFontFile(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".ttf" || extension == ".otf" || extension == ".ttc";
}

// A file that cannot be opened gives an empty vector, which Load takes as unreadable.
std::vector<std::uint8_t> ReadAll(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// A face that does not open at one size opens at none: such files are left out at once, so one
// broken file is one log line and never a label that silently stays blank.
bool Opens(const std::vector<std::uint8_t>& bytes) {
    // The 1 passed below hands the stream to SDL_ttf, which closes it even when opening fails.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    TTF_Font* font = stream ? TTF_OpenFontRW(stream, 1, kProbeSize) : nullptr;
    if (!font) return false;
    TTF_CloseFont(font);
    return true;
}

}  // namespace

FontLibrary::FontLibrary(std::filesystem::path folder) : _folder(std::move(folder)) {}

const std::vector<FontLibrary::Face>& FontLibrary::Faces() {
    if (!_loaded) Load();
    return _faces;
}

void FontLibrary::Load() {
    // Set before anything can fail, so a failed start is logged once and not tried again on each
    // call.
    _loaded = true;
    _ttfStarted = TTF_Init() == 0;
    if (!_ttfStarted) {
        LogError(std::string("FAILED FontLibrary: cannot start the font engine: ") + TTF_GetError());
        return;
    }
    std::vector<std::filesystem::path> files;
    // With an error code, a missing folder gives an empty listing instead of an exception.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(_folder, error)) {
        if (entry.is_regular_file() && IsFontFile(entry.path())) files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting keeps face indices and the fallback order the same
    // from run to run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        Face face{file.filename().string(), ReadAll(file),
                  file.stem().string().find("Bold") != std::string::npos};
        if (face.bytes.empty()) {
            LogError("FAILED FontLibrary: cannot read " + file.string() + "; left out");
            continue;
        }
        if (!Opens(face.bytes)) {
            LogError("FAILED FontLibrary: " + file.string() + " is not a font that opens (" + TTF_GetError() +
                     "); left out");
            continue;
        }
        _faces.push_back(std::move(face));
    }
    if (_faces.empty())
        LogError("FAILED FontLibrary: no usable font files in " + _folder.string() + "; text shows as boxes");
    // Each order: its own weight first, then the other weight as a last resort.
    for (bool boldFirst : {false, true}) {
        // Faces 0 regular, 1 bold and 2 regular give the regular order 0, 2, 1 and the bold order
        // 1, 0, 2.
        std::vector<int>& order = boldFirst ? _boldOrder : _regularOrder;
        for (bool wantBold : {boldFirst, !boldFirst}) {
            for (int i = 0; i < static_cast<int>(_faces.size()); ++i) {
                if (_faces[static_cast<std::size_t>(i)].bold == wantBold) order.push_back(i);
            }
        }
    }
}

// Fonts close before TTF_Quit, and while _faces, whose bytes they read, still exists. Sizes that
// failed to open are null entries.
FontLibrary::~FontLibrary() {
    for (auto& [key, font] : _open) {
        if (font) TTF_CloseFont(font);
    }
    if (_ttfStarted) TTF_Quit();
}

// The face index is not checked, so the -1 that FaceFor gives for an empty library must not be
// passed here.
_TTF_Font* FontLibrary::Font(int face, int pixelSize) {
    const auto key = std::make_pair(face, pixelSize);
    if (auto found = _open.find(key); found != _open.end()) return found->second;
    const Face& source = Faces()[static_cast<std::size_t>(face)];
    SDL_RWops* stream = SDL_RWFromConstMem(source.bytes.data(), static_cast<int>(source.bytes.size()));
    TTF_Font* font = stream ? TTF_OpenFontRW(stream, 1, pixelSize) : nullptr;
    if (!font) {
        LogError("FAILED FontLibrary: cannot open " + source.name + " at " + std::to_string(pixelSize) +
                 " px: " + TTF_GetError());
    } else {
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    }
    // A failure is stored as null too, so each face and size is tried and logged once.
    _open.emplace(key, font);
    return font;
}

bool FontLibrary::Provides(int face, char32_t codepoint) {
    TTF_Font* font = Font(face, kProbeSize);
    return font && TTF_GlyphIsProvided32(font, codepoint) != 0;
}

int FontLibrary::FaceFor(char32_t codepoint, bool bold) {
    const std::vector<int>& order = FallbackOrder(bold);
    for (int face : order) {
        if (Provides(face, codepoint)) return face;
    }
    // With no face providing the character, the first one still sets it, showing its own
    // missing-character glyph.
    return order.empty() ? -1 : order.front();
}

}  // namespace engine
