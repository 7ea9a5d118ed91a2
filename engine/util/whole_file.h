// Writing a file whole or not at all: the bytes go to a temporary file beside it, which is flushed
// to the disk and then renamed over the file. A full disk, a missing folder or a directory in the
// way leaves the old file (or no file) and an error naming the file.
#pragma once

#include <filesystem>
#include <string_view>

#include "engine/core/error.h"

namespace engine {

Status WriteFileWhole(const std::filesystem::path& file, std::string_view bytes);

}  // namespace engine
