/*
 * Supplies a text in caller-sized pieces, from a file or from memory, behind one interface. Each
 * Read continues where the last one stopped.
 */
#include "engine/core/text_pieces.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <system_error>

namespace engine {
namespace {

class FileTextPieces final : public TextPieces {
public:
    explicit FileTextPieces(const std::filesystem::path& file) : _stream(file, std::ios::binary) {}
    bool IsOpen() const { return static_cast<bool>(_stream); }
    // The last piece may be short, so the count comes from gcount: 10 bytes read 4 at a time give
    // 4, 4, 2, then 0. An empty `out` also gives 0, which looks like the end.
    std::size_t Read(std::span<char> out) override {
        _stream.read(out.data(), static_cast<std::streamsize>(out.size()));
        return static_cast<std::size_t>(_stream.gcount());
    }

private:
    std::ifstream _stream;
};

}  // namespace

std::size_t StringTextPieces::Read(std::span<char> out) {
    const std::size_t count = std::min(out.size(), _rest.size());
    // An empty view may hold a null pointer, which memcpy must not be given.
    if (count > 0) std::memcpy(out.data(), _rest.data(), count);
    _rest.remove_prefix(count);
    return count;
}

Result<std::unique_ptr<TextPieces>> OpenFileTextPieces(const std::filesystem::path& file) {
    const Error unreadable{"cannot read file", file.string()};
    // A directory opens as a stream on some systems and then reads as nothing: refuse it up front.
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) return unreadable;
    auto pieces = std::make_unique<FileTextPieces>(file);
    // A regular file can still refuse to open, for instance for lack of permission.
    if (!pieces->IsOpen()) return unreadable;
    return std::unique_ptr<TextPieces>(std::move(pieces));
}

}  // namespace engine
