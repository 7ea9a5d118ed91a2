// Arithmetic that stops at the type's limits instead of wrapping: totals that only ever grow (play
// time, experience) must not turn small or negative when they reach the top.
#pragma once

#include <concepts>
#include <limits>
#include <utility>

namespace engine {

template <std::integral T>
constexpr T SaturatingAdd(T value, T more) {
    T sum{};
    if (!__builtin_add_overflow(value, more, &sum)) return sum;
    return more > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

// `value` in To, or the nearest limit of To when it lies outside.
template <std::integral To, std::integral From>
constexpr To SaturatingCast(From value) {
    if (std::cmp_less(value, std::numeric_limits<To>::min())) return std::numeric_limits<To>::min();
    if (std::cmp_greater(value, std::numeric_limits<To>::max())) return std::numeric_limits<To>::max();
    return static_cast<To>(value);
}

}  // namespace engine
