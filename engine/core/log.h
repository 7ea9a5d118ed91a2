// Logging at three levels through SDL's log (the host log on every platform SDL supports).
//
// Tests observe lines with a LogCapture; capturing never stops lines reaching SDL's output,
// unless the capture is created quiet (so expected error lines do not clutter a test run).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

void LogInfo(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);
void Log(LogLevel level, std::string_view text);

// Records every line written while it lives. Captures nest; each sees all lines.
class LogCapture {
public:
    enum class Echo { ToHost, Quiet };
    explicit LogCapture(Echo echo = Echo::Quiet);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return _lines; }
    // Number of lines that contain `fragment`, at any level or at the given one.
    std::size_t Count(std::string_view fragment) const;
    std::size_t Count(LogLevel level, std::string_view fragment) const;
    bool Contains(std::string_view fragment) const { return Count(fragment) > 0; }
    void Clear() { _lines.clear(); }

private:
    friend void Log(LogLevel, std::string_view);
    std::vector<LogLine> _lines;
    Echo _echo;
};

}  // namespace engine
