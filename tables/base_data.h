// BaseData: one row of a table file, with the string cell getters. BaseDataRow adds the number
// getters. A wrapper only lives while its row is read.
//
// Cells are the first child element named after the column; a cell's text is its inner text
// trimmed of white space. An array cell holds one entry per child node, each named "...value...".
// Every column a row type reads must be present: a missing or malformed cell raises a
// TableDataError that names the file, the row and the column.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "tables/row_reader.h"

namespace Framework::Table {

class TableColumnRanges;

class BaseData {
public:
    // The current row of `rows`. `sourceName` ("Table/UnitTable.xml") and `rowNumber` (1-based)
    // only name the place in error messages; `ranges` are the file's column ranges. Both must
    // outlive the wrapper.
    BaseData(RowReader& rows, std::string_view sourceName, const TableColumnRanges& ranges, int rowNumber)
        : _rows(&rows), _sourceName(sourceName), _ranges(&ranges), _rowNumber(rowNumber) {}

    // Whether the row has child nodes.
    bool Init() const { return _rows->RowHasChildren(); }
    void Release() {}
    std::string_view SourceName() const { return _sourceName; }

    // "<file> row <n> (line <l>): <what>", the text of every table data error raised here; `at` is
    // an offset into the file.
    std::string Describe(std::size_t at, std::string_view what) const;
    // Raises a TableDataError at offset `at` of this wrapper's file and row.
    [[noreturn]] void Fail(std::size_t at, std::string_view what) const;

    // The trimmed text, at most `maxLength` characters (UTF-8 code points); empty cell = "".
    void GetStringData(std::string& dest, std::size_t maxLength, std::string_view name) const;
    // 1 to dest.size() entries of at most `maxLength` characters; slots past the last entry stay empty.
    void GetArrayStringData(std::span<std::optional<std::string>> dest, std::size_t maxLength,
                            std::string_view name) const;

protected:
    std::size_t RowPosition() const { return _rows->RowPosition(); }
    const TableColumnRanges& Ranges() const { return *_ranges; }
    // The trimmed text of number cell `name`; a missing cell logs "_GetData : <name>" and raises.
    // The view lives until the next call on this wrapper.
    std::string_view GetCellText(std::string_view name) const;
    // Calls visit(index, trimmed text) for each entry of array cell `name`, which must hold
    // `minCount` to `maxCount` entries. `logMissing` logs "_GetArrayData : <name>" for a missing cell.
    template <typename Visit>
    void VisitArrayCell(std::string_view name, std::size_t minCount, std::size_t maxCount, bool logMissing,
                        Visit&& visit) const;
    // The same, but entries that repeat the one before them byte for byte are not visited: they
    // are handed on as `copies(index, count)`, the `count` entries after entry `index` being equal
    // to it (equal bytes read as equal values and pass the same checks).
    template <typename Visit, typename Copies>
    void VisitArrayCell(std::string_view name, std::size_t minCount, std::size_t maxCount, bool logMissing,
                        Visit&& visit, Copies&& copies) const;

    [[noreturn]] void FailColumn(std::size_t at, std::string_view column, std::string_view what) const;

private:
    // Opens cell `name`, or raises for a missing one.
    std::size_t OpenCell(std::string_view name, const char* logMissing) const;
    // Raises for an entry past `maxCount` or not named "...value...".
    void CheckEntry(const RowReader::Entry& entry, std::string_view name, std::size_t index,
                    std::size_t maxCount) const {
        // Every shipped entry is named exactly "value".
        const std::string_view n = entry.name;
        const bool value =
            n.size() == 5 && n[0] == 'v' && n[1] == 'a' && n[2] == 'l' && n[3] == 'u' && n[4] == 'e';
        if (!value || index >= maxCount) FailEntry(entry, name, index, maxCount);
    }
    // CheckEntry's checks in full, raising for the first that fails (returns when none does).
    void FailEntry(const RowReader::Entry& entry, std::string_view name, std::size_t index,
                   std::size_t maxCount) const;

    RowReader* _rows;
    std::string_view _sourceName;
    const TableColumnRanges* _ranges;
    int _rowNumber = 0;
    mutable std::string _scratch;  // inner text that spans several text nodes
};

// Without the white space at both ends: ' ', '\t', '\n', '\r', '\v' and '\f'.
inline std::string_view TrimCellText(std::string_view text) {
    const auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

template <typename Visit>
void BaseData::VisitArrayCell(std::string_view name, std::size_t minCount, std::size_t maxCount,
                              bool logMissing, Visit&& visit) const {
    VisitArrayCell(name, minCount, maxCount, logMissing, std::forward<Visit>(visit), nullptr);
}

template <typename Visit, typename Copies>
void BaseData::VisitArrayCell(std::string_view name, std::size_t minCount, std::size_t maxCount,
                              bool logMissing, Visit&& visit, Copies&& copies) const {
    const std::size_t cell = OpenCell(name, logMissing ? "_GetArrayData : " : nullptr);
    std::size_t count = 0;
    for (RowReader::Entry entry{}; _rows->NextEntry(entry); ++count) {
        CheckEntry(entry, name, count, maxCount);
        visit(count, TrimCellText(_rows->EntryText(_scratch)));
        if constexpr (!std::is_null_pointer_v<std::remove_cvref_t<Copies>>) {
            // Never past the last entry allowed: the one after it goes through CheckEntry.
            if (const std::size_t repeats = _rows->PassRepeatsOfEntry(maxCount - count - 1)) {
                copies(count, repeats);
                count += repeats;
            }
        }
    }
    if (count < minCount) {
        FailColumn(cell, name,
                   "has " + std::to_string(count) + " entries, expected " +
                       (minCount == maxCount ? std::to_string(maxCount)
                                             : std::to_string(minCount) + " to " + std::to_string(maxCount)));
    }
}

}  // namespace Framework::Table
