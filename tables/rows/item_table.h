// One item (file "ItemTable", key "Index"; items are numbered 1 to the row count).
#pragma once

#include "tables/rows/row_columns.h"

// IconImg is a path and may have 128 characters, not the 100 of names. Of the numbers, Value alone
// has a range in column_ranges.h (0 to 10'000).
#define NUKLETS_ITEM_TABLE_COLUMNS(NUMBER, TEXT, NUMBERS, TEXTS) \
    NUMBER(Index)                                                \
    NUMBER(Nameidx)                                              \
    NUMBER(ItemCommentIDX)                                       \
    TEXT(IconImg, kPathLength)                                   \
    NUMBER(Type)                                                 \
    NUMBER(Value)                                                \
    NUMBER(location)                                             \
    NUMBER(Slot)

namespace Framework::Table {

struct ItemTable {
    // Empty because the list has no array column; NUMBERS and TEXTS would take their counts from
    // here.
    struct ItemCount {};

    NUKLETS_TABLE_ROW(NUKLETS_ITEM_TABLE_COLUMNS, Index)
};

}  // namespace Framework::Table
