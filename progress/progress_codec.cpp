/*
 * Converts progress values to compact texts and back. Two forms share one splitter: lists whose
 * position is the key, parted by "-", and lists of "key-value" pairs parted by ",". The list
 * decoders keep what they can read and pass broken pieces back through skipped, while the
 * single-value parsers return nothing for a text they cannot use.
 */
#include "progress/progress_codec.h"

#include <algorithm>
#include <charconv>
#include <cstddef>

#include "engine/host/quit_signal.h"

namespace Framework::Progress {
namespace {

constexpr char kPartSeparator = '-';
constexpr char kPairSeparator = ',';

template <typename Number>
std::optional<Number> ParseWhole(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The number must fill the text: "12a" stops early, and a value too large for the type sets
    // the error. from_chars also refuses leading blanks and a plus sign.
    if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

// Gives one part more than there are separators, empty ones included: "1--2" yields "1", "" and
// "2". The parts are views into text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// A minus sign would read as a separator, so negative values are written as 0.
std::string Number(int value) {
    return std::to_string(std::max(value, 0));
}
std::string Key(int key) {
    return Number(key);
}
// This overload lets JoinPairs write text keys and numeric keys with the same code.
const std::string& Key(const std::string& key) {
    return key;
}

template <typename Pairs>
std::string JoinPairs(const Pairs& pairs) {
    std::string text;
    for (const auto& [key, value] : pairs) {
        if (!text.empty()) text += kPairSeparator;
        text += Key(key);
        text += kPartSeparator;
        text += Number(value);
    }
    return text;
}

// A stored list may be huge (a damaged or hostile store): a quit asked for while it decodes ends
// the decoding, and the start-up, which stops before its next step, keeps and saves none of it.
constexpr std::size_t kPiecesBetweenQuitChecks = 4096;

template <typename Pairs, typename ParseKey>
Pairs SplitPairs(std::string_view text, std::vector<std::string>& skipped, ParseKey parseKey) {
    Pairs pairs;
    if (text.empty()) return pairs;
    std::size_t decoded = 0;
    for (std::string_view piece : Split(text, kPairSeparator)) {
        // The quit signal is looked at once in 4096 pieces; on a quit the pairs decoded so far are
        // returned.
        if (++decoded % kPiecesBetweenQuitChecks == 0 && engine::QuitSignalPending()) break;
        // "7-3" gives key 7 and value 3; "7--3" has three parts and is skipped whole.
        const std::vector<std::string_view> parts = Split(piece, kPartSeparator);
        const auto key = parts.size() == 2 ? parseKey(parts[0]) : std::nullopt;
        const auto value = parts.size() == 2 ? ParseInt(parts[1]) : std::nullopt;
        if (key && value) {
            // For a repeated key the last value wins, while the key keeps its first place in the
            // order.
            pairs.Set(*key, *value);
        } else {
            skipped.emplace_back(piece);
        }
    }
    return pairs;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}
std::optional<std::uint32_t> ParseUnsigned(std::string_view text) {
    return ParseWhole<std::uint32_t>(text);
}

std::string EncodePositions(const PositionMap& values, int firstKey) {
    std::string text;
    // The loop below ends only on reaching the highest key, so that key must not lie below
    // firstKey.
    if (values.empty() || values.rbegin()->first < firstKey) return text;
    for (int key = firstKey;; ++key) {
        const auto found = values.find(key);
        // Gaps have to be filled because position is the key: {1: 50, 3: 70} from key 1 becomes
        // "50-0-70".
        text += Number(found != values.end() ? found->second : 0);
        if (key == values.rbegin()->first) return text;
        text += kPartSeparator;
    }
}

PositionMap DecodePositions(std::string_view text, int firstKey, std::vector<std::string>& skipped) {
    PositionMap values;
    // Split would return one empty part here, which would be reported as broken.
    if (text.empty()) return values;
    int key = firstKey;
    for (std::string_view part : Split(text, kPartSeparator)) {
        if (const std::optional<int> value = ParseInt(part)) {
            values.emplace(key, *value);
        } else {
            skipped.emplace_back(part);
        }
        // Advances past a broken part too, so later values keep their keys: "5-x-7" from key 1
        // gives {1: 5, 3: 7}.
        ++key;
    }
    return values;
}

std::string EncodePairs(const ItemMap& pairs) {
    return JoinPairs(pairs);
}
std::string EncodePairs(const FlagMap& pairs) {
    return JoinPairs(pairs);
}

ItemMap DecodeItemPairs(std::string_view text, std::vector<std::string>& skipped) {
    return SplitPairs<ItemMap>(text, skipped, ParseInt);
}

FlagMap DecodeFlagPairs(std::string_view text, std::vector<std::string>& skipped) {
    return SplitPairs<FlagMap>(text, skipped, [](std::string_view key) {
        // Refuses a piece such as "-1", whose key part is empty.
        return key.empty() ? std::nullopt : std::optional<std::string>(key);
    });
}

std::string EncodeQuiz(QuizCounts counts) {
    return Number(counts.success) + kPartSeparator + Number(counts.total);
}

std::optional<QuizCounts> DecodeQuiz(std::string_view text) {
    const std::vector<std::string_view> parts = Split(text, kPartSeparator);
    // Parts after the second are ignored: "3-5-9" reads as 3 of 5.
    if (parts.size() < 2) return std::nullopt;
    const std::optional<int> success = ParseInt(parts[0]);
    const std::optional<int> total = ParseInt(parts[1]);
    if (!success || !total) return std::nullopt;
    return QuizCounts{*success, *total};
}

}  // namespace Framework::Progress
