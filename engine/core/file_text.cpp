#include "engine/core/file_text.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <system_error>

namespace engine {

Result<std::string> ReadFileText(const std::filesystem::path& file) {
    const Error unreadable{"cannot read file", file.string()};
    // A directory opens as a stream on some systems and then reads as nothing: refuse it up front.
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) return unreadable;
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return unreadable;
    // Read at the file's size in one go: a growing buffer would hold the text about twice at its
    // peak, and the note table is tens of megabytes.
    std::string text;
    std::error_code sizeUnknown;
    const std::uintmax_t size = std::filesystem::file_size(file, sizeUnknown);
    if (!sizeUnknown) {
        text.resize(static_cast<std::size_t>(size));
        stream.read(text.data(), static_cast<std::streamsize>(text.size()));
        text.resize(static_cast<std::size_t>(stream.gcount()));
    }
    // A file that grew since its size was taken is read on to its end.
    std::array<char, 16384> chunk;
    while (stream.read(chunk.data(), chunk.size()) || stream.gcount() > 0)
        text.append(chunk.data(), static_cast<std::size_t>(stream.gcount()));
    if (stream.bad()) return unreadable;
    return text;
}

}  // namespace engine
