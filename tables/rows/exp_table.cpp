/*
 * Reads an ExpTable row: ID and SongExp, then two texts.
 */
#include "tables/rows/exp_table.h"

#include "tables/base_data_row.h"

namespace Framework::Table {

NUKLETS_TABLE_ROW_READER(ExpTable, NUKLETS_EXP_TABLE_COLUMNS)

}  // namespace Framework::Table
