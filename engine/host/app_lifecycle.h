// The running application as the pieces below the runtime see it: they ask it to quit and pass on
// the operating system's pause and focus notifications. The runtime is the one implementation; the
// interface lets the event pump and the device services sit below it.
#pragma once

namespace engine {

class AppLifecycle {
public:
    virtual ~AppLifecycle() = default;
    // Ends the main loop after this frame; the run returns `exitCode`.
    virtual void RequestQuit(int exitCode) = 0;
    // Something the run was asked for failed (a start-up, a screenshot, a report): the run goes on,
    // a player's window stays open, but the run ends with `exitCode` unless a quit asked for another.
    virtual void ReportFailure(int exitCode) = 0;
    virtual void NotifyApplicationPause(bool paused) = 0;
    virtual void NotifyApplicationFocus(bool focused) = 0;
};

}  // namespace engine
