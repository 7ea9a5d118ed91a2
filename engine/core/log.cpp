/*
 * Routes each log line to one of two places: the innermost LogHold if one is alive, otherwise
 * every LogCapture and, unless one of them is quiet, SDL. Holds and captures enter themselves in
 * shared lists when constructed and leave them when destroyed, and Log consults those lists on
 * each call.
 */
#include "engine/core/log.h"

#include <SDL_log.h>

#include <algorithm>

namespace engine {
namespace {

// Single-threaded by design: the whole game runs on the main thread.
std::vector<LogCapture*>& ActiveCaptures() {
    // Built on first use, so it is ready even for a line logged during static initialization.
    static std::vector<LogCapture*> captures;
    return captures;
}

std::vector<LogHold*>& ActiveHolds() {
    static std::vector<LogHold*> holds;
    return holds;
}

SDL_LogPriority ToSdl(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return SDL_LOG_PRIORITY_INFO;
        case LogLevel::Warning:
            return SDL_LOG_PRIORITY_WARN;
        case LogLevel::Error:
            return SDL_LOG_PRIORITY_ERROR;
    }
    return SDL_LOG_PRIORITY_ERROR;
}

}  // namespace

void Log(LogLevel level, std::string_view text) {
    // Lines taken from a hold and logged again while it still lives land back in it.
    if (!ActiveHolds().empty()) {
        ActiveHolds().back()->_lines.push_back({level, std::string(text)});
        return;
    }
    bool echo = true;
    for (LogCapture* capture : ActiveCaptures()) {
        capture->_lines.push_back({level, std::string(text)});
        // One quiet capture silences the host for all, but the loop goes on so that the others
        // still record the line.
        if (capture->_echo == LogCapture::Echo::Quiet) echo = false;
    }
    if (echo) {
        // The view need not end in a null, hence the explicit length; the fixed format keeps
        // percent signs in the text from being interpreted.
        SDL_LogMessage(SDL_LOG_CATEGORY_APPLICATION, ToSdl(level), "%.*s", static_cast<int>(text.size()),
                       text.data());
    }
}

void LogInfo(std::string_view text) {
    Log(LogLevel::Info, text);
}
void LogWarning(std::string_view text) {
    Log(LogLevel::Warning, text);
}
void LogError(std::string_view text) {
    Log(LogLevel::Error, text);
}

LogCapture::LogCapture(Echo echo) : _echo(echo) {
    ActiveCaptures().push_back(this);
}

LogCapture::~LogCapture() {
    auto& captures = ActiveCaptures();
    // Removes by value, not from the end, so captures may be destroyed in any order.
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

LogHold::LogHold() {
    ActiveHolds().push_back(this);
}

LogHold::~LogHold() {
    auto& holds = ActiveHolds();
    holds.erase(std::remove(holds.begin(), holds.end(), this), holds.end());
}

// Counts lines, not occurrences; an empty fragment matches every line.
std::size_t LogCapture::Count(std::string_view fragment) const {
    return static_cast<std::size_t>(std::count_if(_lines.begin(), _lines.end(), [&](const LogLine& line) {
        return line.text.find(fragment) != std::string::npos;
    }));
}

std::size_t LogCapture::Count(LogLevel level, std::string_view fragment) const {
    return static_cast<std::size_t>(std::count_if(_lines.begin(), _lines.end(), [&](const LogLine& line) {
        return line.level == level && line.text.find(fragment) != std::string::npos;
    }));
}

}  // namespace engine
