// BaseData: one XML node of a table file, with the string cell getters. BaseDataRow adds the
// number getters; BaseTable the table-level search. A wrapper only lives while its file is read.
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

#include "engine/xml/xml_node.h"

namespace Framework::Table {

class BaseData {
public:
    // `sourceName` ("Table/UnitTable.xml") and `rowNumber` (1-based; 0 off the rows) only name the
    // place in error messages; the source name must outlive the wrapper.
    explicit BaseData(std::string_view sourceName = {}, int rowNumber = 0)
        : _sourceName(sourceName), _rowNumber(rowNumber) {}

    // False for no node; otherwise keeps the node and tells whether it has child nodes.
    bool Init(engine::XmlNode node);
    void Release() {}
    engine::XmlNode MainNode() const { return _mainNode; }
    std::string_view SourceName() const { return _sourceName; }

    // "<file> row <n> (line <l>): <what>", the text of every table data error raised here.
    std::string Describe(engine::XmlNode at, std::string_view what) const;
    // Raises a TableDataError at node `at` of this wrapper's file and row.
    [[noreturn]] void Fail(engine::XmlNode at, std::string_view what) const;

    // The trimmed text, at most `maxLength` characters (UTF-8 code points); empty cell = "".
    void GetStringData(std::string& dest, std::size_t maxLength, std::string_view name) const;
    // 1 to dest.size() entries of at most `maxLength` characters; slots past the last entry stay empty.
    void GetArrayStringData(std::span<std::optional<std::string>> dest, std::size_t maxLength,
                            std::string_view name) const;

protected:
    // The trimmed text of number cell `name`; a missing cell logs "_GetData : <name>" and raises.
    // The view lives until the next call on this wrapper.
    std::string_view GetCellText(std::string_view name) const;
    // Calls visit(index, trimmed text) for each entry of array cell `name`, which must hold
    // `minCount` to `maxCount` entries. `logMissing` logs "_GetArrayData : <name>" for a missing cell.
    template <typename Visit>
    void VisitArrayCell(std::string_view name, std::size_t minCount, std::size_t maxCount, bool logMissing,
                        Visit&& visit) const;

    [[noreturn]] void FailColumn(engine::XmlNode at, std::string_view column, std::string_view what) const;

private:
    engine::XmlNode FindArrayCell(std::string_view name, bool logMissing) const;
    void CheckEntry(engine::XmlNode entry, std::string_view name, std::size_t index,
                    std::size_t maxCount) const;

    engine::XmlNode _mainNode;
    std::string_view _sourceName;
    int _rowNumber = 0;
    mutable std::string _scratch;  // inner text that spans several text nodes
};

std::string_view TrimCellText(std::string_view text);

template <typename Visit>
void BaseData::VisitArrayCell(std::string_view name, std::size_t minCount, std::size_t maxCount,
                              bool logMissing, Visit&& visit) const {
    const engine::XmlNode cell = FindArrayCell(name, logMissing);
    std::size_t count = 0;
    for (engine::XmlNode entry = cell.FirstChild(); entry; entry = entry.NextSibling()) {
        CheckEntry(entry, name, count, maxCount);
        visit(count, TrimCellText(entry.InnerText(_scratch)));
        ++count;
    }
    if (count < minCount) {
        FailColumn(cell, name,
                   "has " + std::to_string(count) + " entries, expected " +
                       (minCount == maxCount ? std::to_string(maxCount)
                                             : std::to_string(minCount) + " to " + std::to_string(maxCount)));
    }
}

}  // namespace Framework::Table
