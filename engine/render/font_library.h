// The bundled fonts: every .ttf, .otf and .ttc file of one folder (assets/Fonts), opened at the
// pixel sizes text asks for. No single font covers all the game's languages, so a character is
// set in the first face that has it: faces of the asked weight first (in file-name order), then
// the others. A face counts as bold when its file name says "Bold". The folder is read when text
// first needs it, so runs that show no text never touch it. A file that cannot be read or opened
// is left out with one log line; with no usable face at all, text is set as boxes (box_text.h).
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

struct _TTF_Font;

namespace engine {

class FontLibrary {
public:
    explicit FontLibrary(std::filesystem::path folder);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    bool Empty() { return Faces().empty(); }

    // Faces in the order to try them for a character.
    const std::vector<int>& FallbackOrder(bool bold) {
        Faces();
        return bold ? _boldOrder : _regularOrder;
    }
    // The first face (in that order) that has the character; the first face of all when none has it.
    int FaceFor(char32_t codepoint, bool bold);
    bool Provides(int face, char32_t codepoint);

    // The face at a pixel size, opened on first use; null when it cannot be opened.
    _TTF_Font* Font(int face, int pixelSize);

private:
    struct Face {
        std::string name;
        std::vector<std::uint8_t> bytes;  // the fonts read from here, so it outlives them
        bool bold = false;
    };
    const std::vector<Face>& Faces();
    void Load();

    std::filesystem::path _folder;
    std::vector<Face> _faces;
    std::vector<int> _regularOrder;
    std::vector<int> _boldOrder;
    std::map<std::pair<int, int>, _TTF_Font*> _open;
    bool _loaded = false;
    bool _ttfStarted = false;
};

}  // namespace engine
