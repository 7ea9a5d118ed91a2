/*
 * Drains SDL's event queue on each poll and routes every event, first to the listeners and then,
 * where it matters, to the application as a quit, pause or focus call. A pending quit signal
 * becomes the same request as a window close. Window changes pass through WindowPause, which
 * decides whether they pause or resume, while background and foreground events are forwarded
 * directly.
 */
#include "engine/host/platform_events.h"

#include <SDL.h>

#include <string>

#include "engine/core/log.h"
#include "engine/host/quit_signal.h"

namespace engine {

PlatformEvents::PlatformEvents(AppLifecycle& application) : _application(application) {
    // On failure the object stays usable: polling skips the queue but still hears quit signals,
    // and the destructor leaves the subsystem alone.
    _initialized = SDL_InitSubSystem(SDL_INIT_EVENTS) == 0;
    if (!_initialized) LogWarning(std::string("PlatformEvents - no event queue: ") + SDL_GetError());
}

PlatformEvents::~PlatformEvents() {
    if (_initialized) SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

void PlatformEvents::PollEvents() {
    // The signal stays pending after it is read, so the flag keeps the request and its log line
    // from repeating every frame.
    if (QuitSignalPending() && !_quitSignalHeard) {
        _quitSignalHeard = true;
        LogInfo("PlatformEvents - quit requested (" + std::string(PendingQuitSignalName()) + ")");
        _application.RequestQuit(0);
    }
    if (!_initialized) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) Dispatch(event);
}

void PlatformEvents::Dispatch(const SDL_Event& event) {
    // A listener must not add another one from inside its call, since growing the vector would
    // invalidate this loop.
    for (const Listener& listener : _listeners) listener(event);
    switch (event.type) {
        case SDL_QUIT:
            _application.RequestQuit(0);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            _application.NotifyApplicationPause(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            _application.NotifyApplicationPause(false);
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                    OnWindowChange(WindowChange::Minimized);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    OnWindowChange(WindowChange::Restored);
                    break;
                case SDL_WINDOWEVENT_MAXIMIZED:
                    OnWindowChange(WindowChange::Maximized);
                    break;
                case SDL_WINDOWEVENT_SHOWN:
                    OnWindowChange(WindowChange::Shown);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    _application.NotifyApplicationFocus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    _application.NotifyApplicationFocus(false);
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

void PlatformEvents::OnWindowChange(WindowChange change) {
    // The condition tests whether there is an answer, not its value: Minimized yields true and
    // pauses, the following Restored yields false and still enters here to resume, and a further
    // Shown yields nothing.
    if (const std::optional<bool> pause = _windowPause.OnChange(change))
        _application.NotifyApplicationPause(*pause);
}

}  // namespace engine
