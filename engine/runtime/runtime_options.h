#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace engine {

// How the runtime runs: the engine's part of the command line.
struct RuntimeOptions {
    bool headless = false;                  // no window or audio device
    std::optional<double> fixedDeltaSeconds;  // deterministic frame clock
    double deltaJitter = 0.0;               // with a fixed clock: random variation, as a fraction of the step
    std::optional<double> quitAfterSeconds;   // of unscaled frame time
    std::optional<std::uint64_t> quitAfterFrames;
    std::filesystem::path assetsRoot = "assets";
    std::optional<std::filesystem::path> dataFolder;  // preference store folder; the user's data folder if unset
};

}  // namespace engine
