// One row of a note chart (file "NoteTable", key "lndex" with a lower-case L):
// key = song * 10000 + line type * 100 + n, one value per 0.1 s time slot of a song group.
#pragma once

#include "tables/rows/row_columns.h"

// ElementKey: 0 = no note; v >= 1 = a note carrying the stage's unit + v - 1.
// ElementKeyPress: 0 = a tap; t > 0 = a long note held for t / 10 seconds.
#define NUKLETS_NOTE_TABLE_COLUMNS(NUMBER, TEXT, NUMBERS, TEXTS) \
    NUMBER(lndex)                                                \
    NUMBER(LineGroup)                                            \
    NUMBER(Direction)                                            \
    NUMBERS(ElementKey, ItemCount::eElementKey)                  \
    NUMBERS(ElementKeyPress, ItemCount::eElementKeyPress)

namespace Framework::Table {

struct NoteTable {
    struct ItemCount {
        static constexpr std::size_t eElementKey = 301;
        static constexpr std::size_t eElementKeyPress = 301;
    };

    NUKLETS_TABLE_ROW(NUKLETS_NOTE_TABLE_COLUMNS, lndex)
};

}  // namespace Framework::Table
