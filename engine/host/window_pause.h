// Which window changes pause and resume the application. A minimise pauses; a window also
// reports itself restored when it merely leaves the maximised state, so only the first return
// after a minimise resumes (some window managers bring a minimised window back maximised or
// merely shown, which count as its return too).
#pragma once

#include <optional>

namespace engine {

enum class WindowChange { Minimized, Restored, Maximized, Shown };

class WindowPause {
public:
    // True to pause, false to resume, none when the change is neither.
    std::optional<bool> OnChange(WindowChange change) {
        if (change == WindowChange::Minimized) {
            _minimized = true;
            return true;
        }
        if (!_minimized) return std::nullopt;
        _minimized = false;
        return false;
    }

private:
    bool _minimized = false;  // between a minimise and the window's return
};

}  // namespace engine
