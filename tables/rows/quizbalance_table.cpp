#include "tables/rows/quizbalance_table.h"

#include "tables/base_data_row.h"

namespace Framework::Table {

void QuizbalanceTable::DoField(const BaseDataRow& row) {
    row.GetData(m_dwstageidx, "stageidx");
    row.GetArrayData(m_dwquiztbidx_min, "quiztbidx_min");
    row.GetArrayData(m_dwquiztbidx_max, "quiztbidx_max");
}

}  // namespace Framework::Table
