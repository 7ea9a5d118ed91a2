// Bonus percentages of the end-of-stage score (file "ClearpointTable", key "ID").
#pragma once

#include "tables/rows/row_columns.h"

// Percentage: combo bonus by share of hits: entry 0 for 100 %, then one entry per 5 % band down to 50-54.
#define NUKLETS_CLEARPOINT_TABLE_COLUMNS(NUMBER, TEXT, NUMBERS, TEXTS) \
    NUMBER(ID)                                                         \
    TEXT(State, kNameLength)                                           \
    NUMBERS(Percentage, ItemCount::ePercentage)                        \
    NUMBER(StageClear)

namespace Framework::Table {

struct ClearpointTable {
    struct ItemCount {
        static constexpr std::size_t ePercentage = 11;
    };

    NUKLETS_TABLE_ROW(NUKLETS_CLEARPOINT_TABLE_COLUMNS, ID)
};

}  // namespace Framework::Table
