/*
 * Reads an ElementTable row: two numbers with two texts between them.
 */
#include "tables/rows/element_table.h"

#include "tables/base_data_row.h"

namespace Framework::Table {

NUKLETS_TABLE_ROW_READER(ElementTable, NUKLETS_ELEMENT_TABLE_COLUMNS)

}  // namespace Framework::Table
