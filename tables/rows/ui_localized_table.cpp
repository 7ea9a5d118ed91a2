/*
 * Reads the same shape as StringTable, but with key "index".
 */
#include "tables/rows/ui_localized_table.h"

#include "tables/base_data_row.h"

namespace Framework::Table {

NUKLETS_TABLE_ROW_READER(UiLocalizedTable, NUKLETS_UI_LOCALIZED_TABLE_COLUMNS)

}  // namespace Framework::Table
