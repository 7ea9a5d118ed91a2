// Runs the real main loop in-process on a fixed clock, for tests and measurements:
//
//   HeadlessDriver driver(options);           // headless, fixed step
//   driver.GetRuntime().GetWorld().SetStartScene(BuildGame);
//   driver.Start();
//   driver.RunFrames(120);
#pragma once

#include <cstdint>
#include <functional>

#include "engine/runtime/runtime.h"

namespace engine {

class HeadlessDriver {
public:
    static constexpr double kDefaultStep = 1.0 / 60.0;

    explicit HeadlessDriver(RuntimeOptions options = {}, double stepSeconds = kDefaultStep);

    Runtime& GetRuntime() { return _runtime; }
    World& GetWorld() { return _runtime.GetWorld(); }

    void Start() { _runtime.Start(); }
    // Each returns early when the game asks to quit.
    void RunFrames(std::uint64_t count);
    void RunSeconds(double seconds);
    // Runs until `done` holds after a frame; false if it still does not after `maxFrames`.
    bool RunUntil(const std::function<bool()>& done, std::uint64_t maxFrames);

private:
    static RuntimeOptions Headless(RuntimeOptions options, double stepSeconds);
    Runtime _runtime;
    double _step;
};

}  // namespace engine
