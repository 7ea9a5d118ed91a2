// The string tables' format texts: "{0}", "{1}", ... replaced by the arguments in order. A
// placeholder without an argument stays as written, so a short argument list shows in the text.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace Framework::UI {

inline std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const std::size_t close = pattern[i] == '{' ? pattern.find('}', i) : std::string_view::npos;
        if (close == i + 2 && pattern[i + 1] >= '0' && pattern[i + 1] <= '9' &&
            static_cast<std::size_t>(pattern[i + 1] - '0') < args.size()) {
            out += *(args.begin() + (pattern[i + 1] - '0'));
            i = close;
            continue;
        }
        out += pattern[i];
    }
    return out;
}

}  // namespace Framework::UI
