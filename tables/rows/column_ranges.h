// The values each number column may hold: what the game's rules can use. A value outside is a table
// data error naming the file, row and line, like every other table fault; a column not listed here
// (ids and text indexes) takes any value of its type.
//
// One list for every table, kept apart from the row types so that it survives changes to how rows
// name their columns.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Framework::Table {

struct ColumnRange {
    std::string_view table;   // the file's stem: "SongTable"
    std::string_view column;  // an array column applies its range to each entry
    std::int64_t low;
    std::int64_t high;
};

// Scores and experience must add up inside a signed 32-bit total over a whole play.
inline constexpr std::int64_t kMaxPoints = 100'000;          // one note, one bonus, one quiz answer
inline constexpr std::int64_t kMaxTotalScore = 100'000'000;  // a song's or a stage's whole score
inline constexpr std::int64_t kMaxSongSeconds = 3'600;
inline constexpr std::int64_t kPercent = 100;
inline constexpr std::int64_t kElements = 118;

inline constexpr ColumnRange kColumnRanges[] = {
    {"SongTable", "Level", 1, 100},  // user levels
    {"SongTable", "Line", 0, 2},     // 2, 4 or 6 lanes
    {"SongTable", "MaxScore2Line", 0, kMaxTotalScore},
    {"SongTable", "MaxScore4Line", 0, kMaxTotalScore},
    {"SongTable", "MaxScore6Line", 0, kMaxTotalScore},
    {"SongTable", "Perfect", 0, kMaxPoints},
    {"SongTable", "Great", 0, kMaxPoints},
    {"SongTable", "Good", 0, kMaxPoints},
    {"SongTable", "Endtime", 1, kMaxSongSeconds},
    {"SongTable", "BurningGage", 0, kPercent},
    {"SongTable", "BurningTime", 0, kMaxSongSeconds},
    {"SongTable", "BurningValue", 0, kMaxPoints},
    {"StageTable", "StartUnitIDX", 1, kElements},
    {"StageTable", "LineNum", 1, kElements},
    {"StageTable", "Point", 0, kMaxTotalScore},
    {"StageTable", "Clearscore", 0, kMaxTotalScore},
    {"StageTable", "Totalscore", 1, kMaxTotalScore},
    {"ClearpointTable", "StageClear", 0, 1000},
    {"ClearpointTable", "Percentage", 0, 1000},  // up to a tenfold bonus
    {"ItemTable", "Value", 0, 10'000},           // a percentage of the score, up to a hundredfold
    {"QuizTable", "Answer", 1, kElements},
    {"QuizTable", "Wrong1", 1, kElements},
    {"QuizTable", "Wrong2", 1, kElements},
    {"QuizTable", "Wrong3", 1, kElements},
    {"QuizTable", "Point", 0, kMaxPoints},
    {"QuizkindTable", "Total", 1, kPercent},
    {"QuizkindTable", "Good", 0, kPercent},
    {"QuizkindTable", "Middle", 0, kPercent},
    {"QuizkindTable", "Wrong", 0, kPercent},
    {"ElementTable", "Unit", 1, kElements},
};

// The ranges of the columns of the table read from `sourceName` ("Table/SongTable.xml"), picked out
// once for a whole file.
class TableColumnRanges {
public:
    explicit TableColumnRanges(std::string_view sourceName);
    // The range of `column`, or null.
    const ColumnRange* Find(std::string_view column) const {
        for (const ColumnRange* range : _ranges) {
            if (range->column == column) return range;
        }
        return nullptr;
    }

private:
    std::vector<const ColumnRange*> _ranges;
};

}  // namespace Framework::Table
