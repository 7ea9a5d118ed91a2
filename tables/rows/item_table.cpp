/*
 * Reads an ItemTable row from eight cells, seven numbers and IconImg.
 */
#include "tables/rows/item_table.h"

#include "tables/base_data_row.h"

namespace Framework::Table {

NUKLETS_TABLE_ROW_READER(ItemTable, NUKLETS_ITEM_TABLE_COLUMNS)

}  // namespace Framework::Table
