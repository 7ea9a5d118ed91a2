// Whole files as text for tests and benchmarks, through the engine's reader. A file that cannot be
// read throws, naming it, so that a test fails there rather than on an empty text.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/file_text.h"

namespace testing_support {

inline std::string FileText(const std::filesystem::path& file) {
    engine::Result<std::string> text = engine::ReadFileText(file);
    if (!text) throw std::runtime_error(text.GetError().Describe());
    return std::move(text).Value();
}

}  // namespace testing_support
