/*
 * Copies the format piece by piece: the text before a brace pair, then either the argument its
 * number picks or the pair unchanged. An opening brace that is never closed ends the loop, and the
 * tail is copied as it is.
 */
#include "ui/string_format.h"

#include <charconv>
#include <cstddef>

namespace Framework::UI {

std::string FormatString(std::string_view format, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(format.size() + 16);
    std::size_t at = 0;
    while (at < format.size()) {
        const std::size_t open = format.find('{', at);
        const std::size_t close = open == std::string_view::npos ? open : format.find('}', open);
        if (close == std::string_view::npos) break;
        std::size_t place = 0;
        const char* first = format.data() + open + 1;
        const char* last = format.data() + close;
        const auto [end, error] = std::from_chars(first, last, place);
        out.append(format.substr(at, open - at));
        // The number must fill the braces: with two arguments "{1}" gives the second, while "{}",
        // "{1x}" and "{2}" stay.
        if (error == std::errc{} && end == last && close > open + 1 && place < args.size()) {
            out.append(*(args.begin() + place));
        } else {
            out.append(format.substr(open, close + 1 - open));
        }
        at = close + 1;
    }
    out.append(format.substr(at < format.size() ? at : format.size()));
    return out;
}

}  // namespace Framework::UI
