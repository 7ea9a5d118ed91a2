/*
 * Reads Index, then the language texts, up to 512 characters each.
 */
#include "tables/rows/string_table.h"

#include "tables/base_data_row.h"

namespace Framework::Table {

NUKLETS_TABLE_ROW_READER(StringTable, NUKLETS_STRING_TABLE_COLUMNS)

}  // namespace Framework::Table
