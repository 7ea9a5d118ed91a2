#include "tables/rows/note_table.h"

#include "tables/base_data_row.h"

namespace Framework::Table {

void NoteTable::DoField(const BaseDataRow& row) {
    row.GetData(m_dwlndex, "lndex");
    row.GetData(m_dwLineGroup, "LineGroup");
    row.GetData(m_dwDirection, "Direction");
    row.GetArrayData(m_dwElementKey, "ElementKey");
    row.GetArrayData(m_dwElementKeyPress, "ElementKeyPress");
}

}  // namespace Framework::Table
