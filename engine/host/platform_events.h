// Reads SDL's event queue and the quit signals: quit requests (window close, SIGINT, SIGTERM) and
// the pause and focus notifications of the operating system.
//
// Other engine modules (input, window) see every event too, through a listener; the game never
// includes this header, so SDL stays inside the engine. Quit, pause and focus go to the running
// application through its lifecycle interface, so the pump needs nothing above it.
#pragma once

#include <SDL_events.h>

#include <functional>
#include <vector>

#include "engine/host/app_lifecycle.h"
#include "engine/host/frame_system.h"
#include "engine/host/window_pause.h"

namespace engine {

class PlatformEvents final : public FrameSystem {
public:
    explicit PlatformEvents(AppLifecycle& application);
    ~PlatformEvents() override;
    void PollEvents() override;

    using Listener = std::function<void(const SDL_Event&)>;
    // Listeners hear every event, in the order they were added, before the runtime reacts to it.
    void AddListener(Listener listener) { _listeners.push_back(std::move(listener)); }

private:
    void Dispatch(const SDL_Event& event);
    void OnWindowChange(WindowChange change);

    AppLifecycle& _application;
    std::vector<Listener> _listeners;
    bool _initialized = false;
    bool _quitSignalHeard = false;
    WindowPause _windowPause;
};

}  // namespace engine
