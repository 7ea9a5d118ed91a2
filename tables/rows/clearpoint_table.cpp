#include "tables/rows/clearpoint_table.h"

#include "tables/base_data_row.h"
#include "tables/rows/column_limits.h"

namespace Framework::Table {

void ClearpointTable::DoField(const BaseDataRow& row) {
    row.GetData(m_dwID, "ID");
    row.GetStringData(m_szState, kNameLength, "State");
    row.GetArrayData(m_dwPercentage, "Percentage");
    row.GetData(m_dwStageClear, "StageClear");
}

}  // namespace Framework::Table
