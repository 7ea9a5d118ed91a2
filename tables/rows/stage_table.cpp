/*
 * Reads a StageTable row, from Index through to ADPercentage.
 */
#include "tables/rows/stage_table.h"

#include "tables/base_data_row.h"

namespace Framework::Table {

NUKLETS_TABLE_ROW_READER(StageTable, NUKLETS_STAGE_TABLE_COLUMNS)

}  // namespace Framework::Table
