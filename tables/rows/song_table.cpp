#include "tables/rows/song_table.h"

#include "tables/base_data_row.h"

namespace Framework::Table {

NUKLETS_TABLE_ROW_READER(SongTable, NUKLETS_SONG_TABLE_COLUMNS)

}  // namespace Framework::Table
