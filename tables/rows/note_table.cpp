/*
 * Reads three numbers, then two arrays of 301 slots, kept sparse.
 */
#include "tables/rows/note_table.h"

#include "tables/base_data_row.h"

namespace Framework::Table {

NUKLETS_TABLE_ROW_READER(NoteTable, NUKLETS_NOTE_TABLE_COLUMNS)

}  // namespace Framework::Table
