/*
 * Builds the song and item lists by looking up table rows one by one and leaving out those that
 * fail a level or location test.
 */
#include "stage/song_list.h"

#include <string>

#include "app/define/game_enums.h"
#include "engine/core/log.h"
#include "tables/base_tables.h"
#include "tables/data_table_mgr.h"
#include "tables/table_helper.h"

namespace Framework::Stage {
namespace {

// A table that is not found counts as zero rows, so the lists come out empty.
template <typename Container>
int RowCount() {
    const Container* table = Table::DataTableMgr::Instance().FindEx<Container>();
    return table ? static_cast<int>(table->Count()) : 0;
}

}  // namespace

std::vector<std::uint32_t> SongsForLevel(int userLevel) {
    std::vector<std::uint32_t> songs;
    const int count = RowCount<Table::BaseSongTable>();
    for (int index = 1; index <= count; ++index) {
        const Table::SongTable* song = Table::TableHelper::GetSongTable(index);
        if (!song) {
            engine::LogError("Song Table Not Exist!!! INDEX : " + std::to_string(index));
            continue;
        }
        // Widening the unsigned level to 64 bits keeps the comparison signed and large values
        // positive. At user level 4, a song of level 4 is listed and one of level 5 is not.
        if (static_cast<std::int64_t>(song->m_dwLevel) > userLevel) continue;
        songs.push_back(static_cast<std::uint32_t>(index));
    }
    return songs;
}

std::vector<StageItem> StageItems() {
    std::vector<StageItem> items;
    const int count = RowCount<Table::BaseItemTable>();
    for (int index = 1; index <= count; ++index) {
        const Table::ItemTable* item = Table::TableHelper::GetItemTable(index);
        if (!item) {
            engine::LogError("Item Table Not Exist!!! INDEX : " + std::to_string(index));
            continue;
        }
        if (item->m_dwlocation == static_cast<std::uint32_t>(DEFINE::eItemLocation::ITEM_LOCATION_INGAME))
            continue;
        // The row index is stored because skipped rows shift the positions: rows 1 and 3 end up at
        // positions 0 and 1.
        items.push_back({index, item});
    }
    return items;
}

}  // namespace Framework::Stage
