#include "tables/rows/stage_table.h"

#include "tables/base_data_row.h"
#include "tables/rows/column_limits.h"

namespace Framework::Table {

void StageTable::DoField(const BaseDataRow& row) {
    row.GetData(m_dwIndex, "Index");
    row.GetStringData(m_szNotename, kNameLength, "Notename");
    row.GetData(m_dwNotenumber, "Notenumber");
    row.GetData(m_dwStartUnitIDX, "StartUnitIDX");
    row.GetData(m_dwLineNum, "LineNum");
    row.GetData(m_dwPoint, "Point");
    row.GetData(m_dwClearscore, "Clearscore");
    row.GetData(m_dwTotalscore, "Totalscore");
    row.GetStringData(m_szNuklet, kNameLength, "Nuklet");
    row.GetStringData(m_szNormalBackground, kNameLength, "NormalBackground");
    row.GetStringData(m_szGoodBackground, kNameLength, "GoodBackground");
    row.GetStringData(m_szGreatBackground, kNameLength, "GreatBackground");
    row.GetStringData(m_szPerfectBackground, kNameLength, "PerfectBackground");
    row.GetStringData(m_szBadBackground, kNameLength, "BadBackground");
    row.GetStringData(m_szStageEffect, kNameLength, "StageEffect");
    row.GetStringData(m_szStageAniL, kNameLength, "StageAniL");
    row.GetStringData(m_szStageAniR, kNameLength, "StageAniR");
    row.GetData(m_dwADPercentage, "ADPercentage");
}

}  // namespace Framework::Table
