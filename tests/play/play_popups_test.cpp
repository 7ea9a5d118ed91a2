// The popups over the real play screen: the result popup at the end of a stage and its retry and
// map buttons, and the pause menu's restart, leave and continue.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "scenes/scene_mgr.h"
#include "stage/ui_popup_game_end.h"
#include "stage/ui_popup_menu.h"
#include "tests/play/play_session.h"

namespace play_test {
namespace {

using Framework::Scene::SceneID;
using Framework::Scene::SceneMgr;
using Framework::UI::UIMgr;
using Framework::UI::UIPopupGameEnd;
using Framework::UI::UIPopupMenu;

// The table is written before the session is built, because the session starts the game on this
// folder. The caller declares the AssetsCopy ahead of the PlaySession, so the folder outlives the
// play that reads it. The notes at slots 10 and 12 stand on their zones about 3.7 and 3.9 seconds
// into the play, which keeps a run to the end short.
PlaySetup ShortChart(ui_test::AssetsCopy& assets) {
    assets.Write("Table/NoteTable.xml", TwoLaneChart({{10, 0}}, {{12, 0}}));
    PlaySetup setup;
    setup.assets = assets.Path();
    setup.lanes = 2;
    return setup;
}

// Gives null when no such popup is open. The tests look it up again after frames have run instead
// of keeping the pointer, since a closed popup may be gone.
UIPopupGameEnd* ResultPopup() {
    return dynamic_cast<UIPopupGameEnd*>(UIMgr::Instance().FindUIPopup(UIPopupGameEnd::kTypeName));
}

TEST(ResultPopup, TheEndOfAStageOpensItWithTheScoreAndItsRetryPlaysAgain) {
    ui_test::AssetsCopy assets;
    PlaySession play(ShortChart(assets));
    play.StartPlay();
    play.RunToEnd();
    UIPopupGameEnd* result = ResultPopup();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->Complete());
    // LastScore can be read without a check because RunToEnd waits for it to hold a value.
    EXPECT_EQ(result->Score(), play.Screen()->LastScore()->total);

    result->OnReStartClick();
    // The click is only a call to the handler; the closing and the restart are looked for after
    // frames have run. From here on `result` is not used again.
    play.Frames(2);
    EXPECT_EQ(ResultPopup(), nullptr) << "the popup closes";
    UIGame& screen = *play.Screen();
    EXPECT_FALSE(screen.GameStarted()) << "the count-down runs again";
    EXPECT_EQ(screen.HitCount(eComboGrade::COMBO_BAD), 0);
    play.StartPlay();
    play.RunToEnd();
    EXPECT_NE(ResultPopup(), nullptr) << "and the second play ends as the first";
}

TEST(ResultPopup, TheMapButtonLeavesForTheStageMap) {
    ui_test::AssetsCopy assets;
    PlaySession play(ShortChart(assets));
    play.StartPlay();
    play.RunToEnd();
    ASSERT_NE(ResultPopup(), nullptr);
    ResultPopup()->OnStageClick();  // the first play of the session never rolls an ad
    // The change of scene takes frames, so the test waits for it, up to 400 of them (under 7
    // seconds at 60 a second). Once the map is current, no play screen is left to find.
    ASSERT_TRUE(play.RunUntil([] { return SceneMgr::Instance().CurrentSceneID() == SceneID::STAGE; }, 400));
    EXPECT_EQ(play.Screen(), nullptr);
}

TEST(ResultPopup, LanesUnderItTakeNoTouchNorKey) {
    ui_test::AssetsCopy assets;
    PlaySession play(ShortChart(assets));
    play.StartPlay();
    play.RunToEnd();
    ASSERT_NE(ResultPopup(), nullptr);
    UIGame& screen = *play.Screen();
    // The play that just ended may have counted Bads of its own, so the check at the end compares
    // with this number and not with zero.
    const int bad = screen.HitCount(eComboGrade::COMBO_BAD);
    for (int lane = 0; lane < 2; ++lane) {
        // Each lane gets its own finger, and a frame runs after the touch and after the release,
        // so both are really read by the game.
        play.FingerDown(lane + 1, lane);
        play.Frames(1);
        EXPECT_FALSE(screen.LanePressed(lane)) << "lane " << lane;
        play.FingerUp(lane + 1, lane);
        play.Frames(1);
    }
    engine::Input::Active()->InjectKeyDown(engine::Key::Q);
    play.Frames(1);
    EXPECT_FALSE(screen.LanePressed(0)) << "nor its key";
    engine::Input::Active()->InjectKeyUp(engine::Key::Q);
    play.Frames(1);
    EXPECT_EQ(screen.HitCount(eComboGrade::COMBO_BAD), bad) << "no press, so no miss";
    EXPECT_EQ(play.Log().Count(engine::LogLevel::Error, "FingerData"), 0u)
        << "a touch that pressed no lane is no error";
}

TEST(PauseMenu, TheMenuPausesAndItsButtonsRestartLeaveOrContinue) {
    ui_test::AssetsCopy assets;
    PlaySession play(ShortChart(assets));
    play.StartPlay();
    UIGame& screen = *play.Screen();
    // The popup is looked up one frame after the click. Each opening yields a pointer for that
    // menu alone, which is why `menu` is assigned anew every time.
    auto openMenu = [&] {
        screen.OnBtnClickMenu();
        play.Frames(1);
        return dynamic_cast<UIPopupMenu*>(UIMgr::Instance().FindUIPopup(UIPopupMenu::kTypeName));
    };

    UIPopupMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(screen.GamePaused());
    const double pausedAt = play.Now();
    // Thirty frames are half a second at the session's 60 a second, yet the time must be equal to
    // the bit, not just close.
    play.Frames(30);
    EXPECT_EQ(play.Now(), pausedAt) << "the play clock stands still";
    menu->OnCloseClick();
    play.Frames(2);
    EXPECT_FALSE(screen.GamePaused());
    EXPECT_GT(play.Now(), pausedAt);

    menu = openMenu();
    ASSERT_NE(menu, nullptr);
    menu->OnRestartClick();
    // No frame runs between the two calls, so the menu must still exist after its first restart
    // click and take the second one without harm.
    menu->OnRestartClick();  // a second press does nothing more
    play.Frames(2);
    EXPECT_FALSE(screen.GamePaused());
    EXPECT_FALSE(screen.GameStarted()) << "back to the count-down";

    // The restart went back to the count-down, so the play has to be running again before the menu
    // is opened for leaving.
    play.StartPlay();
    menu = openMenu();
    ASSERT_NE(menu, nullptr);
    menu->OnStageOutClick();
    ASSERT_TRUE(play.RunUntil([] { return SceneMgr::Instance().CurrentSceneID() == SceneID::STAGE; }, 400));
}

TEST(PauseMenu, EscapePausesARunningPlayBehindItsMenuAndClosesItAgain) {
    ui_test::AssetsCopy assets;
    PlaySession play(ShortChart(assets));
    play.StartPlay();
    UIGame& screen = *play.Screen();
    engine::Input& input = *engine::Input::Active();
    // The key is let go before the helper returns, so that the next call is a new press and not
    // the same one still held.
    auto escape = [&] {
        input.InjectKeyDown(engine::Key::Escape);
        play.Frames(1);
        input.InjectKeyUp(engine::Key::Escape);
        play.Frames(2);
    };

    escape();
    EXPECT_TRUE(screen.GamePaused());
    EXPECT_NE(UIMgr::Instance().FindUIPopup(UIPopupMenu::kTypeName), nullptr);
    escape();  // the menu's own close action
    EXPECT_FALSE(screen.GamePaused());
    // A count of zero also rules out that the second Escape closed the menu and opened another.
    EXPECT_EQ(UIMgr::Instance().GetPopupCount(), 0);
}

}  // namespace
}  // namespace play_test
