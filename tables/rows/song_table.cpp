#include "tables/rows/song_table.h"

#include "tables/base_data_row.h"
#include "tables/rows/column_limits.h"

namespace Framework::Table {

void SongTable::DoField(const BaseDataRow& row) {
    row.GetData(m_dwID, "ID");
    row.GetData(m_dwLevel, "Level");
    row.GetData(m_dwLine, "Line");
    row.GetData(m_dwNameIDX, "NameIDX");
    row.GetData(m_dwMaxScore2Line, "MaxScore2Line");
    row.GetData(m_dwMaxScore4Line, "MaxScore4Line");
    row.GetData(m_dwMaxScore6Line, "MaxScore6Line");
    row.GetData(m_dwPerfect, "Perfect");
    row.GetData(m_dwGreat, "Great");
    row.GetData(m_dwGood, "Good");
    row.GetStringData(m_szSoundFile, kPathLength, "SoundFile");
    row.GetData(m_dwComposerIDX, "ComposerIDX");
    row.GetData(m_dwDifficult, "Difficult");
    row.GetData(m_dwEndtime, "Endtime");
    row.GetData(m_dwBurningGage, "BurningGage");
    row.GetData(m_dwBurningTime, "BurningTime");
    row.GetData(m_dwBurningValue, "BurningValue");
}

}  // namespace Framework::Table
