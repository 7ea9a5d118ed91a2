#include "engine/core/file_text.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {

Result<std::string> ReadFileText(const std::filesystem::path& file) {
    const Error unreadable{"cannot read file", file.string()};
    // A directory opens as a stream on some systems and then reads as nothing: refuse it up front.
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) return unreadable;
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return unreadable;
    std::ostringstream text;
    text << stream.rdbuf();
    if (stream.bad()) return unreadable;
    return std::move(text).str();
}

}  // namespace engine
