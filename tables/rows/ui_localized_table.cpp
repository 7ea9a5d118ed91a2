#include "tables/rows/ui_localized_table.h"

#include "tables/base_data_row.h"
#include "tables/rows/column_limits.h"

namespace Framework::Table {

void UiLocalizedTable::DoField(const BaseDataRow& row) {
    row.GetData(m_dwindex, "index");
    row.GetArrayStringData(m_szlanguage, kTextLength, "language");
}

}  // namespace Framework::Table
