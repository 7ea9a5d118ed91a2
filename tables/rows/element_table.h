// Sound data of one element (file "ElementTable", key "Index").
#pragma once

#include "tables/rows/row_columns.h"

#define NUKLETS_ELEMENT_TABLE_COLUMNS(NUMBER, TEXT, NUMBERS, TEXTS) \
    NUMBER(Index)                                                   \
    TEXT(Interval, kNameLength)                                     \
    TEXT(Soundtrack, kNameLength)                                   \
    NUMBER(Unit)

namespace Framework::Table {

struct ElementTable {
    struct ItemCount {};

    NUKLETS_TABLE_ROW(NUKLETS_ELEMENT_TABLE_COLUMNS, Index)
};

}  // namespace Framework::Table
