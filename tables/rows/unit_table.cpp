/*
 * Reads a UnitTable row, including three text arrays that may be part filled.
 */
#include "tables/rows/unit_table.h"

#include "tables/base_data_row.h"

namespace Framework::Table {

NUKLETS_TABLE_ROW_READER(UnitTable, NUKLETS_UNIT_TABLE_COLUMNS)

}  // namespace Framework::Table
