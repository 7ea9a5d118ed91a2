// Chart building: the song's run of note-chart rows read into chart cells, and each cell made a
// note waiting at its lane's start point.
//
// The rows of one song and lane layout have consecutive keys from
// song * 10000 + layout * 100 + 1; a song group takes (layout * 2 + 2) rows, one per lane, and the
// first missing key ends the chart.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/define/game_enums.h"
#include "play/note_field.h"

namespace engine {
class Node;
}

namespace Framework::Table {
struct UnitTable;
}

namespace Framework::UI {

// Which chart to read.
struct ChartRequest {
    std::uint32_t songId = 0;
    std::uint32_t selectLine = 0;  // the lane layout, 0 to 2
    std::uint32_t unitIDX = 0;     // the stage's first element; chart values count from it
};

// One note of the chart.
struct ChartCell {
    const Table::UnitTable* unit = nullptr;
    int unitIndex = 0;
    int lane = 0;
    int slot = 0;
    std::uint32_t holdTenths = 0;  // a long note's hold in tenths of a second; 0 for a tap
};

struct Chart {
    std::vector<ChartCell> cells;  // in row order
    // The last element of each lane's rows, which dresses its key; 0 where a lane has none.
    std::array<unsigned, NoteField::kLanes> keyUnit{};
};

// Pure over the tables. A chart longer than the slots a lane has is cut there, with a warning.
Chart ReadChart(const ChartRequest& request);

// How every note of the play looks and where it waits.
struct NoteLook {
    engine::Node* pool = nullptr;  // the notes' parent
    std::array<engine::Node*, NoteField::kLanes> startPos{};
    bool masked = false;  // the masked-note item is in use
    int maskPick = 0;     // which mask, one for the whole play
    bool showEdge = false;
    DEFINE::eLanguage language = DEFINE::eLanguage::LANG_ENG;
    float unitsPerSecond = 0.0f;  // a long note's tail is as long as its hold travels
};

// The note of a cell, waiting at its start point with its contacts off; null when the unit
// template cannot be made.
std::unique_ptr<DEFINE::stGameUnit> BuildNote(const ChartCell& cell, const NoteLook& look);

}  // namespace Framework::UI
