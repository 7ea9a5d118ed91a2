// Test movies made with the ffmpeg command line (tests skip where it is missing).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace movie_test {

inline bool CanMakeMovies() {
    return std::system("ffmpeg -version > /dev/null 2>&1") == 0;
}

// Writes `file` from ffmpeg `arguments` (inputs, filters and codecs), making its folder.
inline ::testing::AssertionResult MakeMovie(const std::filesystem::path& file, const std::string& arguments) {
    std::filesystem::create_directories(file.parent_path());
    const std::string command = "ffmpeg -v error -y " + arguments + " '" + file.string() + "'";
    if (std::system(command.c_str()) == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << command;
}

}  // namespace movie_test
