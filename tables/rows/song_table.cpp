/*
 * Reads a SongTable row and picks a song's maximum score by line type.
 */
#include "tables/rows/song_table.h"

#include "tables/base_data_row.h"

namespace Framework::Table {

NUKLETS_TABLE_ROW_READER(SongTable, NUKLETS_SONG_TABLE_COLUMNS)

std::uint32_t MaxScoreFor(const SongTable& song, std::uint32_t lineType) {
    switch (lineType) {
        case 0:
            return song.m_dwMaxScore2Line;
        case 1:
            return song.m_dwMaxScore4Line;
        // Line type 2 and anything above it get the six-lane score.
        default:
            return song.m_dwMaxScore6Line;
    }
}

}  // namespace Framework::Table
