// One element as a playable unit (file "UnitTable", key "ID" = element number).
#pragma once

#include "tables/rows/row_columns.h"

// FxSuccess: one effect per language, in eLanguage order; languages past the last entry have none.
#define NUKLETS_UNIT_TABLE_COLUMNS(NUMBER, TEXT, NUMBERS, TEXTS) \
    NUMBER(ID)                                                   \
    TEXT(Periodic, kNameLength)                                  \
    NUMBER(NameIDX)                                              \
    TEXT(NukletEdge, kNameLength)                                \
    TEXT(ElementName, kNameLength)                               \
    TEXT(ButtonLineImg, kNameLength)                             \
    TEXT(ButtonTouchImg, kNameLength)                            \
    TEXT(LongNoteimg, kNameLength)                               \
    TEXTS(FxSuccess, ItemCount::eFxSuccess, kNameLength)         \
    TEXT(FxSuccess2, kNameLength)                                \
    TEXT(FxFall, kNameLength)                                    \
    TEXT(LFX, kNameLength)                                       \
    TEXT(LPerfectFX, kNameLength)                                \
    TEXT(RFX, kNameLength)                                       \
    TEXT(RPerfectFX, kNameLength)                                \
    NUMBER(ExplanationIDX)                                       \
    NUMBER(ProductIDX)                                           \
    TEXT(Url, kNameLength)                                       \
    NUMBER(characteristic)                                       \
    NUMBER(Property)                                             \
    NUMBER(Elementary)                                           \
    NUMBER(Middle)                                               \
    NUMBER(High)                                                 \
    NUMBER(University)                                           \
    NUMBER(Bachelor)                                             \
    NUMBER(Master)                                               \
    NUMBER(Doctor)                                               \
    TEXTS(Resource_L, ItemCount::eResource_L, kNameLength)       \
    TEXTS(Resource_R, ItemCount::eResource_R, kNameLength)

namespace Framework::Table {

// No column of this table is listed in column_ranges.h, so ID is not held to 1 to 118 there.
// Middle is free as well: the 0 to 100 range of that name belongs to QuizkindTable, and ranges are
// picked by table first.
struct UnitTable {
    // Must stay above NUKLETS_TABLE_ROW, because the fields it declares use these counts as array
    // sizes.
    struct ItemCount {
        // With three entries in the file, slots 0 to 2 hold texts and 3 to 9 stay empty optionals.
        // FxSuccess2 is a separate column with a single string, not a slot of this array.
        static constexpr std::size_t eFxSuccess = 10;
        static constexpr std::size_t eResource_L = 5;
        static constexpr std::size_t eResource_R = 5;
    };

    // Each count goes into both the field and its description: Resource_L becomes an array of 5
    // optional strings and a kColumns entry with count 5 and length 100. Changing a count
    // therefore also changes what the schema test compares.
    NUKLETS_TABLE_ROW(NUKLETS_UNIT_TABLE_COLUMNS, ID)
};

}  // namespace Framework::Table
