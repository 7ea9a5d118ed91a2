#include "tables/rows/exp_table.h"

#include "tables/base_data_row.h"
#include "tables/rows/column_limits.h"

namespace Framework::Table {

void ExpTable::DoField(const BaseDataRow& row) {
    row.GetData(m_dwID, "ID");
    row.GetData(m_dwSongExp, "SongExp");
    row.GetStringData(m_szBurningImg, kNameLength, "BurningImg");
    row.GetStringData(m_szBurningFx, kNameLength, "BurningFx");
}

}  // namespace Framework::Table
