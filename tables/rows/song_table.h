// One song (file "SongTable", key "ID").
#pragma once

#include <cstdint>

#include "tables/rows/row_columns.h"

// Keep the file's column order: a cell asked for after a later one is still found, but has to be
// read a second time from its place. Each name is both the cell's name and the end of the field's,
// so NUMBER(Level) reads "Level" into m_dwLevel.
#define NUKLETS_SONG_TABLE_COLUMNS(NUMBER, TEXT, NUMBERS, TEXTS) \
    NUMBER(ID)                                                   \
    NUMBER(Level)                                                \
    NUMBER(Line)                                                 \
    NUMBER(NameIDX)                                              \
    NUMBER(MaxScore2Line)                                        \
    NUMBER(MaxScore4Line)                                        \
    NUMBER(MaxScore6Line)                                        \
    NUMBER(Perfect)                                              \
    NUMBER(Great)                                                \
    NUMBER(Good)                                                 \
    TEXT(SoundFile, kPathLength)                                 \
    NUMBER(ComposerIDX)                                          \
    NUMBER(Difficult)                                            \
    NUMBER(Endtime)                                              \
    NUMBER(BurningGage)                                          \
    NUMBER(BurningTime)                                          \
    NUMBER(BurningValue)

namespace Framework::Table {

// A default-built song has Level 0 and Endtime 0, both outside their ranges in column_ranges.h,
// which start at 1.
struct SongTable {
    struct ItemCount {};

    // MaxScoreFor reads the three MaxScore fields made here by name, so renaming those columns
    // breaks it.
    NUKLETS_TABLE_ROW(NUKLETS_SONG_TABLE_COLUMNS, ID)
};

// The song's maximum score in a lane layout: line type 0, 1 or 2 for two, four or six lanes.
std::uint32_t MaxScoreFor(const SongTable& song, std::uint32_t lineType);

}  // namespace Framework::Table
