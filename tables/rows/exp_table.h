// One user level (file "ExpTable", key "ID" = level).
#pragma once

#include "tables/rows/row_columns.h"

// SongExp: total experience above which the user leaves this level.
#define NUKLETS_EXP_TABLE_COLUMNS(NUMBER, TEXT, NUMBERS, TEXTS) \
    NUMBER(ID)                                                  \
    NUMBER(SongExp)                                             \
    TEXT(BurningImg, kNameLength)                               \
    TEXT(BurningFx, kNameLength)

namespace Framework::Table {

struct ExpTable {
    struct ItemCount {};

    NUKLETS_TABLE_ROW(NUKLETS_EXP_TABLE_COLUMNS, ID)
};

}  // namespace Framework::Table
