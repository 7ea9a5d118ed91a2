/*
 * Drives a Runtime frame by frame, with headless mode and a fixed step forced on its options,
 * until a count, a condition or a quit request ends the run.
 */
#include "engine/runtime/headless_driver.h"

#include <cmath>

namespace engine {

RuntimeOptions HeadlessDriver::Headless(RuntimeOptions options, double stepSeconds) {
    options.headless = true;
    options.fixedDeltaSeconds = stepSeconds;
    return options;
}

HeadlessDriver::HeadlessDriver(RuntimeOptions options, double stepSeconds)
    : _runtime(Headless(std::move(options), stepSeconds)), _step(stepSeconds) {}

void HeadlessDriver::RunFrames(std::uint64_t count) {
    Start();
    for (std::uint64_t i = 0; i < count && !_runtime.QuitRequested(); ++i) _runtime.RunFrame();
}

void HeadlessDriver::RunSeconds(double seconds) {
    // Rounds, since truncation could lose a frame when the quotient falls just below a whole
    // number.
    RunFrames(static_cast<std::uint64_t>(std::llround(seconds / _step)));
}

bool HeadlessDriver::RunUntil(const std::function<bool()>& done, std::uint64_t maxFrames) {
    Start();
    for (std::uint64_t i = 0; i < maxFrames && !_runtime.QuitRequested(); ++i) {
        _runtime.RunFrame();
        if (done()) return true;
    }
    // Covers a maxFrames of 0 and a quit before the first frame, where the loop never asks.
    return done();
}

}  // namespace engine
