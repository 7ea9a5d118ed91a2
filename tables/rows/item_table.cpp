#include "tables/rows/item_table.h"

#include "tables/base_data_row.h"
#include "tables/rows/column_limits.h"

namespace Framework::Table {

void ItemTable::DoField(const BaseDataRow& row) {
    row.GetData(m_dwIndex, "Index");
    row.GetData(m_dwNameidx, "Nameidx");
    row.GetData(m_dwItemCommentIDX, "ItemCommentIDX");
    row.GetStringData(m_szIconImg, kPathLength, "IconImg");
    row.GetData(m_dwType, "Type");
    row.GetData(m_dwValue, "Value");
    row.GetData(m_dwlocation, "location");
    row.GetData(m_dwSlot, "Slot");
}

}  // namespace Framework::Table
