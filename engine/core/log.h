// Logging at three levels through SDL's log (the host log on every platform SDL supports).
//
// Tests observe lines with a LogCapture; capturing never stops lines reaching SDL's output,
// unless the capture is created quiet (so expected error lines do not clutter a test run).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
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

// Holds back every line written while it lives, from captures and the host alike: a reader that
// must not speak before it knows its input is sound. Take hands the lines over, to be written
// later or dropped; lines still held when the hold ends are dropped. Holds nest: the innermost
// holds.
class LogHold {
public:
    LogHold();
    ~LogHold();
    LogHold(const LogHold&) = delete;
    LogHold& operator=(const LogHold&) = delete;

    // The lines held so far, handed over and no longer held.
    std::vector<LogLine> Take() { return std::move(_lines); }

private:
    friend void Log(LogLevel, std::string_view);
    std::vector<LogLine> _lines;
};

}  // namespace engine
