// The pause menu and the two small result popups on the real main loop over the title screen:
// opening by name, the menu's one-shot buttons, the move and time texts, and closing a frame later.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "stage/ui_popup_game_end.h"
#include "stage/ui_popup_menu.h"
#include "stage/ui_popup_move_time.h"
#include "tests/stage/stage_popup_session.h"

namespace stage_test {
namespace {

using Framework::UI::UIPopupBase;
using Framework::UI::UIPopupMenu;
using Framework::UI::UIPopupMoveTime;

// A popup is asked for by its short name, and the same name has to turn up in its full UI id and
// as the name of its root node. The sorting order on its canvas places it over the screen below.
TEST_F(StagePopupTest, EachPopupOpensByNameWithItsTemplateOverTheScreen) {
    for (const char* name : {"UIPopupGameEnd", "UIPopupMenu", "UIPopupSuccess", "UIPopupFail"}) {
        SCOPED_TRACE(name);
        UIPopupBase* popup = Open<UIPopupBase>(name);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->UIID(), "Framework.UI." + std::string(name));
        EXPECT_EQ(popup->UIROOT()->Name(), name);
        EXPECT_EQ(popup->FindControl<engine::Canvas>("Canvas")->SortingOrder(), 10);
        // Closed in each round, so the next popup opens over the title and not over its
        // predecessor.
        game.UI().ClosePopup();
    }
    EXPECT_EQ(game.Log().Count(engine::LogLevel::Error, ""), 0u);
}

TEST_F(StagePopupTest, AMenuButtonActsOnceClicksAndClosesTheMenuAFrameLater) {
    struct Case {
        const char* button;
        engine::Vec2 point;  // on the canvas
    };
    // The points are where the template places the three buttons, so each case also proves that a
    // tap there reaches the right one.
    for (const Case& c : {Case{"Btn_restart", {0.0f, 100.0f}}, Case{"Btn_stageout", {0.0f, -30.0f}},
                          Case{"Btn_close", {0.0f, -180.0f}}}) {
        SCOPED_TRACE(c.button);
        auto* menu = Open<UIPopupMenu>("UIPopupMenu");
        ASSERT_NE(menu, nullptr);
        game.Calls().clear();
        game.Tap(c.point);
        // Presses all three buttons again while the menu is still open. The lock belongs to the
        // menu as a whole: after one button has been taken, the other two are dead as well.
        for (const char* again : {"Btn_restart", "Btn_stageout", "Btn_close"})
            menu->FindControl<engine::Button>(again)->Click();
        EXPECT_EQ(game.Calls(), std::vector<std::string>{"click"}) << "only the first press counts";
        EXPECT_EQ(game.UI().GetPopupCount(), 1);
        EXPECT_FALSE(OpenAfter(1));
        // The title is not the play screen, so restart and leaving have nothing to act on and no
        // scene changes.
        EXPECT_EQ(game.Scenes().CurrentSceneID(), ui_test::SceneID::INTRO);
    }
}

TEST_F(StagePopupTest, TheSmallResultPopupsShowMovesAndMinutesAndSeconds) {
    struct Case {
        int moves;
        float seconds;
        const char* move;
        const char* time;
    };
    // Fractions are cut off, not rounded: 89.9 becomes 89, which is 1 minute and 29 seconds.
    // Minutes run past 59 without an hour part, so 3600.5 reads 60:00, and a negative time reads
    // as zero.
    const Case cases[] = {{3, 89.9f, "3", "01:29"},    {0, 0.0f, "0", "00:00"},
                          {41, 59.99f, "41", "00:59"}, {12, 3600.5f, "12", "60:00"},
                          {7, -5.0f, "7", "00:00"},    {250, 754.0f, "250", "12:34"}};
    for (const char* name : {"UIPopupSuccess", "UIPopupFail"}) {
        auto* popup = Open<UIPopupMoveTime>(name);
        ASSERT_NE(popup, nullptr);
        // One popup takes the cases in turn, so each SetText has to replace both texts of the one
        // before.
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(name) + " " + c.move);
            popup->SetText(c.moves, c.seconds);
            EXPECT_EQ(popup->FindControl<engine::Text>("move")->GetText(), c.move);
            EXPECT_EQ(popup->FindControl<engine::Text>("time")->GetText(), c.time);
        }
        game.UI().ClosePopup();
    }
}

// Start and close do the same thing here, and in both popups the close takes effect only with the
// next frame.
TEST_F(StagePopupTest, EitherButtonOfASmallResultPopupClosesItAFrameLater) {
    for (const char* name : {"UIPopupSuccess", "UIPopupFail"}) {
        for (const char* button : {"Btn_start", "Btn_close"}) {
            SCOPED_TRACE(std::string(name) + " " + button);
            auto* popup = Open<UIPopupMoveTime>(name);
            ASSERT_NE(popup, nullptr);
            popup->FindControl<engine::Button>(button)->Click();
            EXPECT_EQ(game.UI().GetPopupCount(), 1);
            EXPECT_FALSE(OpenAfter(1));
        }
    }
}

}  // namespace
}  // namespace stage_test
