// Small test movies written with the FFmpeg libraries the game already links, so the movie tests need
// no ffmpeg command: MPEG-4 pictures and, when asked, an AAC tone, in an MP4 file.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>

namespace testing_support {

using Rgb = std::array<std::uint8_t, 3>;

struct TestMovie {
    int width = 64;
    int height = 48;
    int framesPerSecond = 10;
    int frames = 10;
    // The colour of pixel (x, y) in frame `frame`.
    std::function<Rgb(int frame, int x, int y)> picture;
    double toneHertz = 0.0;  // 0: no sound track
};

// Writes `movie` to `file`, making its folder.
::testing::AssertionResult WriteTestMovie(const std::filesystem::path& file, const TestMovie& movie);

}  // namespace testing_support
