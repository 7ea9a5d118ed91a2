// Reading a whole file into memory, with the one error every loader reports for a file it cannot read.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/error.h"

namespace engine {

// The bytes of `file`, or "<file>: cannot read file" when it is not a readable regular file.
Result<std::string> ReadFileText(const std::filesystem::path& file);

}  // namespace engine
