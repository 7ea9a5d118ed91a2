// The stage popups on the real main loop: a game session at the title screen, over a copy of the
// assets whose stage table has a few rows changed so that the edges are reachable: stage 117
// presents element 118 (no element follows it), stage 118 presents 117 and 118 (no stage follows
// it), and stages 7, 8 and 9 show ads at 100 %, 0 % and 200 %.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "tests/support/file_text.h"
#include "tests/ui/game_session.h"
#include "ui/ui_mgr.h"

namespace stage_test {

using ui_test::GameSession;

constexpr int kLastStage = 118;
constexpr int kAlwaysAdStage = 7;
constexpr int kNeverAdStage = 8;
constexpr int kOverHundredAdStage = 9;

// `table` with the column `column` of the row whose `keyColumn` is `index` set to `value`.
inline std::string WithCell(std::string table, int index, std::string_view column, std::string_view value,
                            std::string_view keyColumn = "Index") {
    const std::string key =
        "<" + std::string(keyColumn) + ">" + std::to_string(index) + "</" + std::string(keyColumn) + ">";
    const std::string open = "<" + std::string(column) + ">";
    const std::string close = "</" + std::string(column) + ">";
    const std::size_t row = table.find(key);
    const std::size_t start = row == std::string::npos ? row : table.find(open, row);
    const std::size_t end = start == std::string::npos ? start : table.find(close, start);
    if (end == std::string::npos) {
        ADD_FAILURE() << "no " << column << " in the row of " << keyColumn << " " << index;
        return table;
    }
    return table.replace(start + open.size(), end - start - open.size(), value);
}

class EdgeStageAssets : public ui_test::AssetsCopy {
public:
    EdgeStageAssets() {
        std::string table = testing_support::FileText(ui_test::kAssets / "Table" / "StageTable.xml");
        table = WithCell(table, kLastStage - 1, "StartUnitIDX", "118");
        table = WithCell(table, kLastStage, "StartUnitIDX", "117");
        table = WithCell(table, kAlwaysAdStage, "ADPercentage", "100");
        table = WithCell(table, kNeverAdStage, "ADPercentage", "0");
        table = WithCell(table, kOverHundredAdStage, "ADPercentage", "200");
        Write("Table/StageTable.xml", table);
    }
};

class StagePopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.ReachTitle();
        game.Calls().clear();
        game.Log().Clear();
    }
    // The popup id counter is shared by every popup of the process.
    void TearDown() override { game.UI().CloseAllPopup(); }

    template <typename Popup>
    Popup* Open(std::string_view name) {
        auto* popup = dynamic_cast<Popup*>(game.UI().AddUIPopup(name));
        EXPECT_NE(popup, nullptr) << name;
        return popup;
    }
    // Whether the popup is still open after `frames` more frames.
    bool OpenAfter(int frames) {
        game.Frames(static_cast<std::uint64_t>(frames));
        return game.UI().GetPopupCount() > 0;
    }

    EdgeStageAssets assets;
    GameSession game{assets.Path()};
};

}  // namespace stage_test
