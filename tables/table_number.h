// Parsing of numeric cells in the permissive table style: surrounding white space, a leading sign,
// group separators (',') in the integer part, a decimal point ('.') and an exponent are accepted.
// Table files are written in this one invariant format, whatever the device's locale.
// Integer targets accept a fraction only when it is zero ("2.0", "1.5e1"), never a rounded one.
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <string_view>
#include <type_traits>

#include "engine/core/error.h"

namespace Framework::Table {

template <typename T>
concept TableNumber =
    std::same_as<T, std::uint8_t> || std::same_as<T, std::int16_t> || std::same_as<T, std::uint16_t> ||
    std::same_as<T, float> || std::same_as<T, std::int32_t> || std::same_as<T, std::uint32_t>;

// The value of `text`, or an error saying that it is not a number or does not fit T.
// Empty text is not a number here; the cell getters turn empty cells into 0 before parsing.
template <TableNumber T>
engine::Result<T> ParseTableNumber(std::string_view text);

// The fast path for what nearly every cell holds, one to nine plain digits: true with `value` set
// when `text` is such a number and fits T; false (value untouched) for anything else.
template <TableNumber T>
inline bool ParsePlainDigits(std::string_view text, T& value) {
    if (text.empty() || text.size() > 9) return false;
    std::uint32_t digits = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        digits = digits * 10 + static_cast<std::uint32_t>(c - '0');
    }
    if constexpr (std::is_integral_v<T>) {
        if (digits > static_cast<std::uint32_t>(std::numeric_limits<T>::max())) return false;
    }
    value = static_cast<T>(digits);
    return true;
}

}  // namespace Framework::Table
