// The text forms of the stored progress: numbers, position-coded lists ("1200-850": the i-th value
// belongs to key first + i), keyed pair lists ("1-2,3-1") and the quiz counts ("3-5").
//
// "-" separates the parts, so a stored number is never negative: writing puts 0 for a value below 0
// (the game never holds one) instead of a text that would not read back.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "progress/insertion_ordered_map.h"

namespace Framework::Progress {

using PositionMap = std::map<int, int>;
using ItemMap = InsertionOrderedMap<int, int>;
using FlagMap = InsertionOrderedMap<std::string, int>;

struct QuizCounts {
    int success = 0;
    int total = 0;
    friend bool operator==(QuizCounts, QuizCounts) = default;
};

// The whole text as a decimal number, a minus sign allowed; none for anything else (a plus sign,
// spaces, overflow, empty).
std::optional<int> ParseInt(std::string_view text);
std::optional<std::uint32_t> ParseUnsigned(std::string_view text);

// Keys from `firstKey` up to the largest key, in order; a key missing in between is written as 0 so
// that every later value keeps its position. Keys below `firstKey` cannot be placed and are left out.
std::string EncodePositions(const PositionMap& values, int firstKey);
// Empty text is an empty map. A part that is not a number leaves its key out (later keys keep their
// positions) and is listed in `skipped`.
PositionMap DecodePositions(std::string_view text, int firstKey, std::vector<std::string>& skipped);

// Pairs in the map's order. Decoding keeps the last value of a repeated key and skips every piece
// that is not exactly a key, "-" and a number, listing the skipped pieces in `skipped`.
std::string EncodePairs(const ItemMap& pairs);
std::string EncodePairs(const FlagMap& pairs);
ItemMap DecodeItemPairs(std::string_view text, std::vector<std::string>& skipped);
FlagMap DecodeFlagPairs(std::string_view text, std::vector<std::string>& skipped);

std::string EncodeQuiz(QuizCounts counts);
// The first two parts; none when there are fewer or they are not numbers.
std::optional<QuizCounts> DecodeQuiz(std::string_view text);

}  // namespace Framework::Progress
