// The result popup on the real main loop over the title screen: what SetStage shows, the review
// asked for on opening, the way back to the map with and without the rewarded video, the retry,
// and the click delay. The play screen is not part of this build, so every button here acts over
// a screen that is not the play screen: the popup only closes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app/define/string_define.h"
#include "app/define/ui_message.h"
#include "app/resource_mgr.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progress/game_mgr.h"
#include "stage/ui_popup_game_end.h"
#include "tests/stage/stage_popup_session.h"
#include "ui/localization_mgr.h"

namespace stage_test {
namespace {

using Framework::GameMgr;
using Framework::DEFINE::STRING_DEFINE;
using Framework::DEFINE::UI_MESSAGE;
using Framework::UI::UIPopupGameEnd;

// Recorded calls are compared as whole strings, so this text has to match the recorder's wording
// to the last word, `once` included.
constexpr const char* kResultSound = "effect Sound/backsound/soundFX/result_success once";
// A request for a rewarded video is recorded with the UI id of whoever asked. The popup's own id
// at the end is what tells its requests from one made by the map, which ends in
// `Framework.UI.UIStage`.
constexpr const char* kAdForThePopup = "rewarded video for Framework.UI.UIPopupGameEnd";

// The shared fixture supplies the running game and the opening of popups. The helpers here fill
// the result popup in its working order and read back what it shows through the names of its
// controls.
class GameEndPopupTest : public StagePopupTest {
protected:
    // The order matters: SetComplete and SetScore only store their values, and SetStage is the
    // call that puts caption, score and slots on the screen and plays the sound. A score set after
    // SetStage would not be shown by it. Null means the popup did not open, so callers check
    // before use.
    UIPopupGameEnd* OpenResult(bool complete, int score, int stage) {
        UIPopupGameEnd* popup = Open<UIPopupGameEnd>("UIPopupGameEnd");
        if (!popup) return nullptr;
        popup->SetComplete(complete);
        popup->SetScore(score);
        popup->SetStage(stage);
        return popup;
    }
    // A missing label is reported with its name and then read as an empty string, so the test goes
    // on to its next check instead of following a null pointer. An ASSERT could not stand here,
    // because the function returns a value.
    std::string Label(const UIPopupGameEnd& popup, const char* name) {
        const auto* label = popup.FindControl<engine::Text>(name);
        EXPECT_NE(label, nullptr) << name;
        return label ? label->GetText() : std::string();
    }
    // `slot` has to be 1 or 2, the two the template carries as `nuklet_1` and `nuklet_2`; the
    // control is used without a null check.
    bool SlotShown(const UIPopupGameEnd& popup, int slot) {
        return popup.FindControl("nuklet_" + std::to_string(slot))->ActiveSelf();
    }
    // Compares the texture itself with the one the resource manager hands out for the path, so it
    // relies on the manager returning the same texture for the same path.
    static bool Shows(const UIPopupGameEnd& popup, const char* image, const std::string& texture) {
        return popup.FindControl<engine::Image>(image)->GetSprite().texture ==
               Framework::Resource::ResourceMgr::Instance().GetTexture2D(texture);
    }
    // Counts exact matches over the calls recorded since the last clear, whatever was recorded
    // between them.
    int Count(const std::string& call) { return static_cast<int>(std::count(game.Calls().begin(), game.Calls().end(), call)); }
    static std::string StringTable(int index) {
        return Framework::Localization::LocalizationMgr::Instance().GetStringByStringTable(static_cast<std::uint32_t>(index));
    }
};

// The review is the only call on record here. The result sound is missing because it belongs to
// SetStage, which this test does not call.
TEST_F(GameEndPopupTest, OpeningAsksForTheReviewAndTakesThePopupId) {
    UIPopupGameEnd* popup = Open<UIPopupGameEnd>("UIPopupGameEnd");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(game.Calls(), std::vector<std::string>{"review"});
    EXPECT_EQ(popup->PopupID, 10);
    EXPECT_EQ(game.Log().Count("OnEnter : Framework.UI.UIPopupGameEnd"), 1u);
}

TEST_F(GameEndPopupTest, TheSlotsShowThisStagesElementAndTheNextWithTheirStageProgress) {
    GameMgr& progress = GameMgr::Instance();
    // The experience goes in before the popup is filled, because SetStage is what writes the
    // gauges. Stage 5 is one point short of its 8950, and that one point must keep the gauge from
    // reading 100%.
    progress.AddStageExp(5, 8949);  // of 8950: 99.98 %, shown truncated
    progress.AddStageExp(6, 9050);  // all of stage 6
    UIPopupGameEnd* popup = OpenResult(true, 0, 5);
    ASSERT_NE(popup, nullptr);

    struct Slot {
        int slot;
        const char* number;
        const char* name;
        const char* edge;
        const char* element;
        const char* gauge;
    };
    // The slot number is also the suffix of its controls, so slot 2 is checked through `num_2`,
    // `name_2`, `gage_2` and so on. Slot 1 carries the finished stage 5, slot 2 the stage after
    // it.
    for (const Slot& s : {Slot{1, "5", "Boron", "unit/back/edge_05", "unit/element/element_005", "99%"},
                          Slot{2, "6", "Carbon", "unit/back/edge_06", "unit/element/element_006", "100%"}}) {
        SCOPED_TRACE(s.slot);
        const std::string n = std::to_string(s.slot);
        EXPECT_TRUE(SlotShown(*popup, s.slot));
        EXPECT_EQ(Label(*popup, ("num_" + n).c_str()), s.number);
        EXPECT_EQ(Label(*popup, ("name_" + n).c_str()), s.name);
        EXPECT_EQ(Label(*popup, ("gage_" + n).c_str()), s.gauge);
        EXPECT_TRUE(Shows(*popup, ("img_edge_" + n).c_str(), s.edge));
        EXPECT_TRUE(Shows(*popup, ("img_nuklet_" + n).c_str(), s.element));
    }
}

// Two separate limits meet at the end of the table: the element for the second slot can be
// missing, and so can the stage that would fill its gauge. Each has its own outcome, a hidden slot
// in the first case and an untouched gauge in the second.
TEST_F(GameEndPopupTest, AtTheEndOfTheTableTheNextSlotHidesOrKeepsItsGauge) {
    // 73150 / 2 is 36575, exactly half of what the last stage asks for, hence the 50% expected
    // further down. It also gives the next stage some progress in the first half of the test,
    // where the gauge must still not be written.
    GameMgr::Instance().AddStageExp(kLastStage, 73150 / 2);
    UIPopupGameEnd* popup = OpenResult(true, 0, kLastStage - 1);  // presents element 118, the last
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(SlotShown(*popup, 1));
    EXPECT_EQ(Label(*popup, "num_1"), "118");
    EXPECT_FALSE(SlotShown(*popup, 2)) << "no element 119";
    EXPECT_EQ(Label(*popup, "gage_2"), "0%") << "the template's text";

    // The same popup is filled a second time, so the slot hidden by the first call has to come
    // back on.
    popup->SetStage(kLastStage);  // presents 117 and 118, and no stage follows
    EXPECT_EQ(Label(*popup, "num_1"), "117");
    EXPECT_EQ(Label(*popup, "gage_1"), "50%");
    EXPECT_TRUE(SlotShown(*popup, 2)) << "element 118 is there";
    EXPECT_EQ(Label(*popup, "num_2"), "118");
    EXPECT_EQ(Label(*popup, "name_2"), "Oganesson");
    EXPECT_EQ(Label(*popup, "gage_2"), "0%") << "no next stage to gauge";
    // Looking for the stage after the last one is an ordinary case and must not leave the error
    // that a request for a missing stage does.
    EXPECT_EQ(game.Log().Count("Stage Table Not Exist"), 0u);
}

// Both outcomes run through the same steps and differ only in the caption. The result sound is the
// same for a finished and a failed stage.
TEST_F(GameEndPopupTest, TheCaptionFollowsTheOutcomeAndTheScoreAndSoundFollow) {
    struct Case {
        bool complete;
        int score;
        int caption;
    };
    for (const Case& c : {Case{true, 48250, STRING_DEFINE::STRING_5}, Case{false, 730, STRING_DEFINE::STRING_6}}) {
        SCOPED_TRACE(c.complete);
        // Without this the second round would still hold the calls of the first, and the exact
        // comparison below would fail.
        game.Calls().clear();
        UIPopupGameEnd* popup = OpenResult(c.complete, c.score, 5);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Label(*popup, "txt_result"), StringTable(c.caption));
        EXPECT_EQ(Label(*popup, "txt_state"), std::to_string(c.score));
        // The order is part of the check: the review is asked for on opening, the sound follows
        // from SetStage.
        EXPECT_EQ(game.Calls(), (std::vector<std::string>{"review", kResultSound}));
        game.UI().ClosePopup();
    }
    // The loop compares the label with the string table, which would also hold if both showed the
    // wrong text. These two lines pin the wording itself.
    EXPECT_EQ(StringTable(STRING_DEFINE::STRING_5), "Stage finished!");
    EXPECT_EQ(StringTable(STRING_DEFINE::STRING_6), "Try again!");
}

// Two kinds of bad stage number are told apart: a negative one returns without a word, while 0 is
// looked up, not found and logged as an error. Neither touches the labels.
TEST_F(GameEndPopupTest, AStageWithoutARowIsLoggedAndChangesNothing) {
    UIPopupGameEnd* popup = Open<UIPopupGameEnd>("UIPopupGameEnd");
    ASSERT_NE(popup, nullptr);
    popup->SetComplete(true);
    popup->SetScore(999);
    // Drops the review recorded on opening, so that an empty list at the end means SetStage itself
    // called nothing.
    game.Calls().clear();
    popup->SetStage(-1);
    EXPECT_EQ(game.Log().Count("Stage Table Not Exist"), 0u) << "a negative stage is no request";
    popup->SetStage(0);
    EXPECT_EQ(game.Log().Count(engine::LogLevel::Error, "Stage Table Not Exist!!! INDEX : 0"), 1u);
    // The stored score is 999, yet the label still has the template's 0: the score is written only
    // once the stage's row is found.
    EXPECT_EQ(Label(*popup, "txt_state"), "0");
    EXPECT_EQ(Label(*popup, "txt_result"), "");
    EXPECT_EQ(Label(*popup, "num_1"), "1");
    EXPECT_TRUE(game.Calls().empty()) << "no sound";
}

// The breakdown is three lines of UTF-8 text whose sums agree with the score, 3600 + 1600 = 5200.
// It must arrive unchanged, line breaks included.
TEST_F(GameEndPopupTest, TheScoreBreakdownGoesIntoASmallerWrappedLabel) {
    UIPopupGameEnd* popup = OpenResult(true, 5200, 5);
    ASSERT_NE(popup, nullptr);
    const std::string breakdown = "퍼펙트 12 x 300 = 3600\n그레이트 8 x 200 = 1600\n합계 5200";
    popup->SetResultCalcText(breakdown);
    const auto* calc = popup->FindControl<engine::Text>("txt_calc");
    EXPECT_EQ(calc->GetText(), breakdown);
    EXPECT_TRUE(calc->Wrap());
    // The sizes are compared with the neighbouring labels and not with fixed numbers, so the
    // template may be restyled as long as the breakdown stays the smallest of the three.
    EXPECT_LT(calc->Size(), popup->FindControl<engine::Text>("txt_state")->Size());
    EXPECT_LT(calc->Size(), popup->FindControl<engine::Text>("txt_result")->Size());
}

TEST_F(GameEndPopupTest, BackToTheMapOverAnotherScreenOnlyClosesThePopupAFrameLater) {
    // Five plays are one short of the sixth the roll needs, so no draw can bring up a video, even
    // on a stage set to 100 %.
    GameMgr::Instance().SetGamePlayCount(5);
    UIPopupGameEnd* popup = OpenResult(true, 0, kAlwaysAdStage);
    ASSERT_NE(popup, nullptr);
    game.Calls().clear();
    // A real tap at the button's place on the canvas, so layout and input are tested along with
    // the handler. Moving the button in the template means changing this point.
    game.Tap({170.0f, -254.0f});  // "Btn_stage"
    EXPECT_EQ(game.Calls(), std::vector<std::string>{"click"}) << "the fifth play shows no ad";
    // The press only asks for the close; the popup is still counted until the next frame has run.
    EXPECT_EQ(game.UI().GetPopupCount(), 1);
    EXPECT_FALSE(OpenAfter(1));
    // Ten more frames give a scene switch time to show itself, either as a new scene id or as an
    // active fade object.
    game.Frames(10);
    EXPECT_EQ(game.Scenes().CurrentSceneID(), ui_test::SceneID::INTRO) << "the title stays";
    EXPECT_FALSE(game.UI().FadeObject()->ActiveSelf()) << "and no scene switch began";
}

// The draw is random, so the table uses only percentages whose result does not depend on it. 100 %
// gives threshold 0, below every draw from 1 to 9; 0 % gives threshold 10, above them all; 200 %
// wraps to a huge threshold.
TEST_F(GameEndPopupTest, TheRollDecidesWhetherTheWayToTheMapPassesThroughAVideo) {
    struct Case {
        const char* what;
        int plays;
        bool noAdsItem;
        int stage;
        bool ad;
    };
    const Case cases[] = {
        {"sixth play, 100 %", 6, false, kAlwaysAdStage, true},
        {"twentieth play, 100 %", 20, false, kAlwaysAdStage, true},
        {"fifth play, 100 %", 5, false, kAlwaysAdStage, false},
        {"no-ads item used", 6, true, kAlwaysAdStage, false},
        {"0 %", 6, false, kNeverAdStage, false},
        {"200 %", 6, false, kOverHundredAdStage, false},
    };
    GameMgr& progress = GameMgr::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        progress.SetGamePlayCount(c.plays);
        // Item 4 is the one that stops the ads. Item 1 is in both lists, to show that having used
        // some other item does not stop them. The list is replaced in each round, so nothing
        // carries over from the case before.
        progress.ListItem() = c.noAdsItem ? std::vector<int>{1, 4} : std::vector<int>{1};
        UIPopupGameEnd* popup = OpenResult(true, 0, c.stage);
        ASSERT_NE(popup, nullptr);
        game.Calls().clear();
        // Each case has a newly opened popup, so the click delay of the previous press cannot
        // swallow this one.
        popup->OnStageClick();
        EXPECT_EQ(Count(kAdForThePopup), c.ad ? 1 : 0);
        EXPECT_EQ(OpenAfter(2), c.ad) << "an ad keeps the popup until it reports back";
        // Where a video was asked for, the popup is still waiting for its report and has to be
        // removed before the next case opens its own.
        game.UI().CloseAllPopup();
    }
}

// Reward, skip and failure are treated alike: a player is never left in the popup because a video
// did not play to its end.
TEST_F(GameEndPopupTest, HoweverTheVideoEndsThePopupLeavesForTheMap) {
    GameMgr::Instance().SetGamePlayCount(6);
    for (int message : {UI_MESSAGE::UI_MESSAGE_AD_REWARDAD, UI_MESSAGE::UI_MESSAGE_AD_SKIPPED,
                        UI_MESSAGE::UI_MESSAGE_AD_FAILED}) {
        SCOPED_TRACE(message);
        UIPopupGameEnd* popup = OpenResult(true, 0, kAlwaysAdStage);
        ASSERT_NE(popup, nullptr);
        popup->OnStageClick();
        // Three frames without a report change nothing; only the message below lets the popup go.
        ASSERT_TRUE(OpenAfter(3));
        popup->ReceiveMessage(message, "", 0);
        EXPECT_EQ(game.UI().GetPopupCount(), 1) << "closed one frame later";
        EXPECT_FALSE(OpenAfter(1));
    }
}

TEST_F(GameEndPopupTest, RetrySetsTheStageToPlayWithoutAClickAndCloses) {
    // Starts from a stage other than the popup's, so that the 5 expected below can only come from
    // the retry.
    GameMgr::Instance().SetCurrentStage(1);
    UIPopupGameEnd* popup = OpenResult(false, 0, 5);
    ASSERT_NE(popup, nullptr);
    game.Calls().clear();
    popup->FindControl<engine::Button>("Btn_restart")->Click();
    EXPECT_EQ(GameMgr::Instance().CurrentStage(), 5);
    EXPECT_TRUE(game.Calls().empty()) << "no click sound";
    EXPECT_FALSE(OpenAfter(1));
}

// One delay covers both buttons. At 60 frames a second, 10 frames are 0.167 s and still inside the
// 0.2 s; with 3 more it is 13 frames or 0.217 s, and the next press counts.
TEST_F(GameEndPopupTest, APressShutsBothButtonsForAFifthOfASecond) {
    GameMgr::Instance().SetGamePlayCount(6);
    GameMgr::Instance().SetCurrentStage(1);
    UIPopupGameEnd* popup = OpenResult(true, 0, kAlwaysAdStage);  // the ad keeps it open
    ASSERT_NE(popup, nullptr);
    popup->OnStageClick();
    popup->OnStageClick();
    // Pressed in the same frame as the two before it. Had it been accepted, the current stage
    // would have become the popup's stage instead of staying 1.
    popup->OnReStartClick();
    EXPECT_EQ(Count(kAdForThePopup), 1);
    EXPECT_EQ(GameMgr::Instance().CurrentStage(), 1) << "the retry was ignored";
    game.Frames(10);  // a sixth of a second
    popup->OnStageClick();
    EXPECT_EQ(Count(kAdForThePopup), 1);
    game.Frames(3);
    popup->OnStageClick();
    EXPECT_EQ(Count(kAdForThePopup), 2) << "the delay is over";
    // Of the four presses on the way to the map only the first and the last are accepted, and an
    // ignored press makes no sound either.
    EXPECT_EQ(Count("click"), 2);
}

}  // namespace
}  // namespace stage_test
