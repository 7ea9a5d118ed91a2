// One stage of the stage map (file "StageTable", key "Index").
#pragma once

#include "tables/rows/row_columns.h"

// Totalscore has a range starting at 1, while Point and Clearscore may be 0. Ranges apply to one
// column at a time, so Clearscore 500 with Totalscore 400 is within both. ADPercentage has no
// range entry, so column_ranges.h does not hold it to 100.
#define NUKLETS_STAGE_TABLE_COLUMNS(NUMBER, TEXT, NUMBERS, TEXTS) \
    NUMBER(Index)                                                 \
    TEXT(Notename, kNameLength)                                   \
    NUMBER(Notenumber)                                            \
    NUMBER(StartUnitIDX)                                          \
    NUMBER(LineNum)                                               \
    NUMBER(Point)                                                 \
    NUMBER(Clearscore)                                            \
    NUMBER(Totalscore)                                            \
    TEXT(Nuklet, kNameLength)                                     \
    TEXT(NormalBackground, kNameLength)                           \
    TEXT(GoodBackground, kNameLength)                             \
    TEXT(GreatBackground, kNameLength)                            \
    TEXT(PerfectBackground, kNameLength)                          \
    TEXT(BadBackground, kNameLength)                              \
    TEXT(StageEffect, kNameLength)                                \
    TEXT(StageAniL, kNameLength)                                  \
    TEXT(StageAniR, kNameLength)                                  \
    NUMBER(ADPercentage)

namespace Framework::Table {

struct StageTable {
    struct ItemCount {};

    // The text lengths do not reach the fields: m_szNotename is an ordinary std::string, and its
    // limit of 100 appears in kColumns and in DoField's call to GetStringData.
    NUKLETS_TABLE_ROW(NUKLETS_STAGE_TABLE_COLUMNS, Index)
};

}  // namespace Framework::Table
