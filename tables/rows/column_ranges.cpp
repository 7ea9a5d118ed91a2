/*
 * Picks out the ranges that belong to one table file.
 */
#include "tables/rows/column_ranges.h"

namespace Framework::Table {

TableColumnRanges::TableColumnRanges(std::string_view sourceName) {
    // Without a slash, npos + 1 wraps to 0, keeping the whole name.
    std::string_view stem = sourceName.substr(sourceName.find_last_of('/') + 1);
    stem = stem.substr(0, stem.find('.'));
    for (const ColumnRange& range : kColumnRanges) {
        if (range.table == stem) _ranges.push_back(&range);
    }
}

}  // namespace Framework::Table
