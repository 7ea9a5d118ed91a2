// One text of the game in every language (file "StringTable", key "Index").
#pragma once

#include "tables/rows/row_columns.h"

// language: in eLanguage order; languages past the last entry have no text.
#define NUKLETS_STRING_TABLE_COLUMNS(NUMBER, TEXT, NUMBERS, TEXTS) \
    NUMBER(Index)                                                  \
    TEXTS(language, ItemCount::elanguage, kTextLength)

namespace Framework::Table {

struct StringTable {
    struct ItemCount {
        static constexpr std::size_t elanguage = 10;
    };

    NUKLETS_TABLE_ROW(NUKLETS_STRING_TABLE_COLUMNS, Index)
};

}  // namespace Framework::Table
