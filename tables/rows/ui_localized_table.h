// The text of a UI label in every language (file "UiLocalizedTable", key "index", lower case).
#pragma once

#include "tables/rows/row_columns.h"

// language: in eLanguage order; languages past the last entry have no text.
#define NUKLETS_UI_LOCALIZED_TABLE_COLUMNS(NUMBER, TEXT, NUMBERS, TEXTS) \
    NUMBER(index)                                                        \
    TEXTS(language, ItemCount::elanguage, kTextLength)

namespace Framework::Table {

struct UiLocalizedTable {
    struct ItemCount {
        static constexpr std::size_t elanguage = 10;
    };

    NUKLETS_TABLE_ROW(NUKLETS_UI_LOCALIZED_TABLE_COLUMNS, index)
};

}  // namespace Framework::Table
