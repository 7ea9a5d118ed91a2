#include "tables/rows/unit_table.h"

#include "tables/base_data_row.h"
#include "tables/rows/column_limits.h"

namespace Framework::Table {

void UnitTable::DoField(const BaseDataRow& row) {
    row.GetData(m_dwID, "ID");
    row.GetStringData(m_szPeriodic, kNameLength, "Periodic");
    row.GetData(m_dwNameIDX, "NameIDX");
    row.GetStringData(m_szNukletEdge, kNameLength, "NukletEdge");
    row.GetStringData(m_szElementName, kNameLength, "ElementName");
    row.GetStringData(m_szButtonLineImg, kNameLength, "ButtonLineImg");
    row.GetStringData(m_szButtonTouchImg, kNameLength, "ButtonTouchImg");
    row.GetStringData(m_szLongNoteimg, kNameLength, "LongNoteimg");
    row.GetArrayStringData(m_szFxSuccess, kNameLength, "FxSuccess");
    row.GetStringData(m_szFxSuccess2, kNameLength, "FxSuccess2");
    row.GetStringData(m_szFxFall, kNameLength, "FxFall");
    row.GetStringData(m_szLFX, kNameLength, "LFX");
    row.GetStringData(m_szLPerfectFX, kNameLength, "LPerfectFX");
    row.GetStringData(m_szRFX, kNameLength, "RFX");
    row.GetStringData(m_szRPerfectFX, kNameLength, "RPerfectFX");
    row.GetData(m_dwExplanationIDX, "ExplanationIDX");
    row.GetData(m_dwProductIDX, "ProductIDX");
    row.GetStringData(m_szUrl, kNameLength, "Url");
    row.GetData(m_dwcharacteristic, "characteristic");
    row.GetData(m_dwProperty, "Property");
    row.GetData(m_dwElementary, "Elementary");
    row.GetData(m_dwMiddle, "Middle");
    row.GetData(m_dwHigh, "High");
    row.GetData(m_dwUniversity, "University");
    row.GetData(m_dwBachelor, "Bachelor");
    row.GetData(m_dwMaster, "Master");
    row.GetData(m_dwDoctor, "Doctor");
    row.GetArrayStringData(m_szResource_L, kNameLength, "Resource_L");
    row.GetArrayStringData(m_szResource_R, kNameLength, "Resource_R");
}

}  // namespace Framework::Table
