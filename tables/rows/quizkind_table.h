// One kind of quiz test offered on the stage map (file "QuizkindTable", key "Index").
#pragma once

#include "tables/rows/row_columns.h"

// Taget: 1 = the player picks the range; 2 = stages in order from Min; 3 = random stages in [Min, Max).
#define NUKLETS_QUIZKIND_TABLE_COLUMNS(NUMBER, TEXT, NUMBERS, TEXTS) \
    NUMBER(Index)                                                    \
    NUMBER(QuziNameidx)                                              \
    NUMBER(QuziCommentIDX)                                           \
    NUMBER(Taget)                                                    \
    NUMBER(Min)                                                      \
    NUMBER(Max)                                                      \
    NUMBER(Total)                                                    \
    NUMBER(Good)                                                     \
    NUMBER(Middle)                                                   \
    NUMBER(Wrong)

namespace Framework::Table {

struct QuizkindTable {
    struct ItemCount {};

    NUKLETS_TABLE_ROW(NUKLETS_QUIZKIND_TABLE_COLUMNS, Index)
};

}  // namespace Framework::Table
