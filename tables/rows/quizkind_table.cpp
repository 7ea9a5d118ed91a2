#include "tables/rows/quizkind_table.h"

#include "tables/base_data_row.h"

namespace Framework::Table {

void QuizkindTable::DoField(const BaseDataRow& row) {
    row.GetData(m_dwIndex, "Index");
    row.GetData(m_dwQuziNameidx, "QuziNameidx");
    row.GetData(m_dwQuziCommentIDX, "QuziCommentIDX");
    row.GetData(m_dwTaget, "Taget");
    row.GetData(m_dwMin, "Min");
    row.GetData(m_dwMax, "Max");
    row.GetData(m_dwTotal, "Total");
    row.GetData(m_dwGood, "Good");
    row.GetData(m_dwMiddle, "Middle");
    row.GetData(m_dwWrong, "Wrong");
}

}  // namespace Framework::Table
