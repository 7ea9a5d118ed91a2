/*
 * Reads a ClearpointTable row: ID, State, exactly eleven Percentage entries, then StageClear.
 */
#include "tables/rows/clearpoint_table.h"

#include "tables/base_data_row.h"

namespace Framework::Table {

NUKLETS_TABLE_ROW_READER(ClearpointTable, NUKLETS_CLEARPOINT_TABLE_COLUMNS)

}  // namespace Framework::Table
