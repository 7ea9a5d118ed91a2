#include "tables/rows/element_table.h"

#include "tables/base_data_row.h"
#include "tables/rows/column_limits.h"

namespace Framework::Table {

void ElementTable::DoField(const BaseDataRow& row) {
    row.GetData(m_dwIndex, "Index");
    row.GetStringData(m_szInterval, kNameLength, "Interval");
    row.GetStringData(m_szSoundtrack, kNameLength, "Soundtrack");
    row.GetData(m_dwUnit, "Unit");
}

}  // namespace Framework::Table
