// Scratch folders and whole-file reads and writes for the preference store's tests and benchmark.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/file_text.h"
#include "tests/support/temp_folder.h"

namespace engine::prefs_test {

using testing_support::TempFolder;

inline std::string ReadBytes(const std::filesystem::path& file) {
    return testing_support::FileText(file);
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace engine::prefs_test
