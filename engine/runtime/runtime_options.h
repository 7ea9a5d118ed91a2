#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/screenshot_request.h"
#include "engine/runtime/input_script.h"

namespace engine {

// How the runtime runs: the engine's part of the command line.
struct RuntimeOptions {
    bool headless = false;                    // no window or audio device
    bool drawEveryFrame = false;              // headless: draw every frame, as a window does
    std::optional<double> fixedDeltaSeconds;  // deterministic frame clock
    double deltaJitter = 0.0;  // with a fixed clock: random variation, as a fraction of the step
    std::optional<double> quitAfterSeconds;  // of unscaled frame time
    std::optional<std::uint64_t> quitAfterFrames;
    std::filesystem::path assetsRoot = "assets";
    bool assetsRootGiven = false;  // --assets named it; otherwise the executable looks for one
    std::optional<std::filesystem::path>
        dataFolder;  // preference store folder; the user's data folder if unset
    bool fullscreen = false;
    int windowWidth = 1280;  // the window (in screen points) or the headless surface (in pixels)
    int windowHeight = 720;
    std::string windowTitle;
    std::vector<ScreenshotRequest> screenshots;
    InputScript inputScript;  // played into the input from the first frame; no events: none
};

}  // namespace engine
