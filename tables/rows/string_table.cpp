#include "tables/rows/string_table.h"

#include "tables/base_data_row.h"
#include "tables/rows/column_limits.h"

namespace Framework::Table {

void StringTable::DoField(const BaseDataRow& row) {
    row.GetData(m_dwIndex, "Index");
    row.GetArrayStringData(m_szlanguage, kTextLength, "language");
}

}  // namespace Framework::Table
