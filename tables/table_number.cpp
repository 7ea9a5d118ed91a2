/*
 * Turns the text of a cell into a number of the requested type, or into an error that quotes the
 * text. ParseTableNumber tries the plain-digit path first; what that refuses is trimmed and cut by
 * Split into sign, digits and exponent without computing a value. ToInteger or ToFloat then builds
 * the value from those parts and checks its range. Syntax faults therefore come from Split, while
 * range and whole-number faults come from the converters.
 */
#include "tables/table_number.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace Framework::Table {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Far beyond any exponent that can matter, yet safe to add digit counts to.
constexpr std::int64_t kExponentLimit = 1'000'000'000;

// The views point into the caller's text, so the parts must not outlive it.
struct NumberParts {
    bool negative = false;
    std::string_view integer;  // digits, possibly with group separators
    std::string_view fraction;
    std::int64_t exponent = 0;  // saturated at +-kExponentLimit
};

std::size_t ScanDigits(std::string_view text, std::size_t at) {
    while (at < text.size() && IsDigit(text[at])) ++at;
    return at;
}

// Takes what follows the 'e', with one optional sign. Missing digits or a stray character give
// nullopt, so "1e", "1e+" and "1e2x" are all refused.
std::optional<std::int64_t> ParseExponent(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || ScanDigits(text, 0) != text.size()) return std::nullopt;
    std::int64_t value = 0;
    // Clamping at each step keeps value * 10 far inside 64 bits, however many digits follow.
    for (char c : text) value = std::min(value * 10 + (c - '0'), kExponentLimit);
    return negative ? -value : value;
}

std::optional<NumberParts> Split(std::string_view text) {
    NumberParts parts;
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) parts.negative = text[at++] == '-';
    const std::size_t integerStart = at;
    // A group separator needs a digit before it, so "1,024" is a number and ",5" is not.
    while (at < text.size() && (IsDigit(text[at]) || (text[at] == ',' && at > integerStart))) ++at;
    // Group sizes are not checked: "1,2,3" is taken as the digits 123. The separators stay in the
    // view, so both converters have to skip them.
    parts.integer = text.substr(integerStart, at - integerStart);
    if (at < text.size() && text[at] == '.') {
        const std::size_t fractionStart = ++at;
        at = ScanDigits(text, at);
        parts.fraction = text.substr(fractionStart, at - fractionStart);
    }
    // One side of the point may be empty, so "5." and ".5" pass, but "." and a lone sign do not.
    if (parts.integer.empty() && parts.fraction.empty()) return std::nullopt;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        const std::optional<std::int64_t> exponent = ParseExponent(text.substr(at + 1));
        if (!exponent) return std::nullopt;
        parts.exponent = *exponent;
        at = text.size();
    }
    // Anything left over makes the whole text invalid, such as the unit in "12px" or the comma in
    // "1.2,3".
    if (at != text.size()) return std::nullopt;
    return parts;
}

// Has one branch for each type in the TableNumber concept. A type added there needs a branch here
// and an instantiation at the end of the file.
template <typename T>
std::string_view TypeName() {
    if constexpr (std::is_same_v<T, std::uint8_t>) return "an unsigned 8-bit number";
    if constexpr (std::is_same_v<T, std::int16_t>) return "a signed 16-bit number";
    if constexpr (std::is_same_v<T, std::uint16_t>) return "an unsigned 16-bit number";
    if constexpr (std::is_same_v<T, float>) return "a 32-bit float";
    if constexpr (std::is_same_v<T, std::int32_t>) return "a signed 32-bit number";
    if constexpr (std::is_same_v<T, std::uint32_t>) return "an unsigned 32-bit number";
}

// The text as messages quote it: in full when short, else its start.
std::string Quote(std::string_view text) {
    constexpr std::size_t kShown = 40;
    return "'" + std::string(text.substr(0, kShown)) + (text.size() > kShown ? "...'" : "'");
}

engine::Error NotANumber(std::string_view text) {
    return engine::Error{Quote(text) + " is not a number"};
}

engine::Error NotWhole(std::string_view text) {
    return engine::Error{Quote(text) + " is not a whole number"};
}

template <typename T>
engine::Error OutOfRange(std::string_view text) {
    return engine::Error{Quote(text) + " does not fit in " + std::string(TypeName<T>())};
}

// Walks the digits as one decimal string with the point `pointPosition` digits from its start;
// the magnitude is built only while it stays within `limit`, so any length of input is safe.
template <typename T>
engine::Result<T> ToInteger(const NumberParts& parts, std::string_view text) {
    // The largest magnitude allowed for this sign: for a signed 16-bit target 32768 when negative,
    // otherwise 32767. For unsigned targets a negative number has limit 0, so "-0" is accepted and
    // "-1" does not fit.
    const std::uint64_t limit =
        parts.negative ? static_cast<std::uint64_t>(-static_cast<std::int64_t>(std::numeric_limits<T>::min()))
                       : static_cast<std::uint64_t>(std::numeric_limits<T>::max());
    std::int64_t integerDigits = 0;
    for (char c : parts.integer) integerDigits += IsDigit(c) ? 1 : 0;
    // Moves the point by the exponent. "1.5e1" has one integer digit, so the point lies at 1 + 1 =
    // 2, both digits fall before it and the value is 15. In "2.5" the point lies at 1, so the 5
    // falls behind it and the number is not whole.
    const std::int64_t pointPosition = integerDigits + parts.exponent;
    std::uint64_t magnitude = 0;
    std::int64_t position = 0;
    bool tooLarge = false;
    const auto take = [&](char c) {
        if (!IsDigit(c)) return true;
        const auto digit = static_cast<std::uint64_t>(c - '0');
        if (position++ >= pointPosition) return digit == 0;
        // Tests before multiplying, so nothing wraps. With limit 255 and magnitude 25, digit 5
        // passes because 250 / 10 is 25, while digit 6 fails because 249 / 10 is 24. The digit >
        // limit test comes first because limit - digit would wrap below zero.
        tooLarge = tooLarge || digit > limit || magnitude > (limit - digit) / 10;
        if (!tooLarge) magnitude = magnitude * 10 + digit;
        // The walk goes on after an overflow, so "300.5" for an 8-bit target is reported as not
        // whole rather than too large.
        return true;
    };
    for (char c : parts.integer) {
        if (!take(c)) return NotWhole(text);
    }
    for (char c : parts.fraction) {
        if (!take(c)) return NotWhole(text);
    }
    // Digits implied by a positive exponent are zeros; stop as soon as the magnitude overflows.
    for (; position < pointPosition && magnitude != 0 && !tooLarge; ++position) {
        tooLarge = magnitude > limit / 10;
        if (!tooLarge) magnitude *= 10;
    }
    if (tooLarge) return OutOfRange<T>(text);
    // The sign is applied in 64 bits, where 2147483648 can still be negated to reach the lowest
    // 32-bit value.
    const std::int64_t value =
        parts.negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
    return static_cast<T>(value);
}

// Rebuilds the number in the form std::from_chars reads, which allows neither group separators nor
// a leading plus: "+1,234.5e2" becomes "1234.5e2", and ".5" becomes "0.5e0".
engine::Result<float> ToFloat(const NumberParts& parts, std::string_view text) {
    std::string plain;
    plain.reserve(parts.integer.size() + parts.fraction.size() + 16);
    if (parts.negative) plain += '-';
    for (char c : parts.integer) {
        if (IsDigit(c)) plain += c;
    }
    if (parts.integer.empty()) plain += '0';
    plain += '.';
    plain += parts.fraction;
    plain += 'e';
    plain += std::to_string(parts.exponent);
    double value = 0.0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // The range is checked while the value is still a double: 1e39 parses without error but is
    // beyond the largest float.
    if (error != std::errc() || end != plain.data() + plain.size() ||
        std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max())) {
        return OutOfRange<float>(text);
    }
    return static_cast<float>(value);
}

}  // namespace

template <TableNumber T>
engine::Result<T> ParseTableNumber(std::string_view text) {
    // A refusal here is not yet an error. "300" for an 8-bit target fails the fast path and goes
    // the long way, which words the message.
    if (T plain{}; ParsePlainDigits(text, plain)) return plain;
    const std::optional<NumberParts> parts = Split(Trim(text));
    if (!parts) return NotANumber(text);
    if constexpr (std::is_same_v<T, float>) {
        return ToFloat(*parts, text);
    } else {
        return ToInteger<T>(*parts, text);
    }
}

// The template's body is visible only in this file, so each type that callers use must be
// instantiated here.
template engine::Result<std::uint8_t> ParseTableNumber<std::uint8_t>(std::string_view);
template engine::Result<std::int16_t> ParseTableNumber<std::int16_t>(std::string_view);
template engine::Result<std::uint16_t> ParseTableNumber<std::uint16_t>(std::string_view);
template engine::Result<float> ParseTableNumber<float>(std::string_view);
template engine::Result<std::int32_t> ParseTableNumber<std::int32_t>(std::string_view);
template engine::Result<std::uint32_t> ParseTableNumber<std::uint32_t>(std::string_view);

}  // namespace Framework::Table
