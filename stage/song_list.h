// What the stage start popup lists: the songs the user level has unlocked, and the items that are
// chosen before a play (not those used during it), each walked by row index from 1 to the
// table's row count, a missing row logged and skipped.
#pragma once

#include <cstdint>
#include <vector>

namespace Framework::Table {
struct ItemTable;
}

namespace Framework::Stage {

// Song row indices whose "Level" is at most `userLevel`, in index order.
std::vector<std::uint32_t> SongsForLevel(int userLevel);

struct StageItem {
    int index = 0;
    const Table::ItemTable* row = nullptr;
};
// The items whose "location" is not the in-play one, in index order.
std::vector<StageItem> StageItems();

}  // namespace Framework::Stage
