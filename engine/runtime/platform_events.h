// Reads SDL's event queue: quit requests (window close, SIGINT, SIGTERM) and the pause and
// focus notifications of the operating system.
#pragma once

#include "engine/runtime/frame_system.h"

namespace engine {

class Runtime;

class PlatformEvents final : public FrameSystem {
public:
    explicit PlatformEvents(Runtime& runtime);
    ~PlatformEvents() override;
    void PollEvents() override;

private:
    Runtime& _runtime;
    bool _initialized = false;
};

}  // namespace engine
