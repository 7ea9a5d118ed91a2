#include "tables/rows/column_ranges.h"

namespace Framework::Table {

const ColumnRange* FindColumnRange(std::string_view sourceName, std::string_view column) {
    std::string_view stem = sourceName.substr(sourceName.find_last_of('/') + 1);
    stem = stem.substr(0, stem.find('.'));
    // Column names differ in length far more often than table names: that test goes first.
    for (const ColumnRange& range : kColumnRanges) {
        if (range.column.size() == column.size() && range.column == column && range.table == stem)
            return &range;
    }
    return nullptr;
}

}  // namespace Framework::Table
