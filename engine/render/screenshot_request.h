#pragma once

#include <filesystem>

namespace engine {

// A PNG of the frame drawn at `seconds` of unscaled frame time (the first frame at or after it).
struct ScreenshotRequest {
    std::filesystem::path file;
    double seconds = 0.0;
};

}  // namespace engine
