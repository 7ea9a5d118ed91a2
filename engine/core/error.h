// Errors as values: what went wrong, and where in which file when a file is to blame. All three
// types are [[nodiscard]]: a caller handles the outcome or discards it with (void) and a reason.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace engine {

struct [[nodiscard]] Error {
    Error(std::string message_, std::string file_ = {}, int line_ = 0)
        : message(std::move(message_)), file(std::move(file_)), line(line_) {}

    std::string message;
    std::string file;  // resource or file path; empty when no file is involved
    int line = 0;      // 1-based; 0 when unknown

    // "file:line: message", "file: message" or just the message.
    std::string Describe() const;
};

// A value or the error that prevented it.
template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : _state(std::move(value)) {}
    Result(Error error) : _state(std::move(error)) {}

    bool Ok() const { return std::holds_alternative<T>(_state); }
    explicit operator bool() const { return Ok(); }
    T& Value() & { return std::get<T>(_state); }
    const T& Value() const& { return std::get<T>(_state); }
    T&& Value() && { return std::get<T>(std::move(_state)); }
    const Error& GetError() const { return std::get<Error>(_state); }

private:
    std::variant<T, Error> _state;
};

// Success or the error: for operations that produce nothing.
class [[nodiscard]] Status {
public:
    Status() = default;
    Status(Error error) : _error(std::move(error)) {}
    static Status Success() { return {}; }

    bool Ok() const { return !_error.has_value(); }
    explicit operator bool() const { return Ok(); }
    const Error& GetError() const { return *_error; }

private:
    std::optional<Error> _error;
};

}  // namespace engine
