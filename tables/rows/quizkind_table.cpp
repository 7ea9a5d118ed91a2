/*
 * Reads a QuizkindTable row from ten number cells, without any text.
 */
#include "tables/rows/quizkind_table.h"

#include "tables/base_data_row.h"

namespace Framework::Table {

NUKLETS_TABLE_ROW_READER(QuizkindTable, NUKLETS_QUIZKIND_TABLE_COLUMNS)

}  // namespace Framework::Table
