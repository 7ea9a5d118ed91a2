// The stage map's popups on the real main loop, reached by taps on the map: the settings with their
// options, language, note timing and credits; the reset behind the message box; the reward of a
// rewarded video; the element card and its web link.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/define/game_enums.h"
#include "app/define/ui_message.h"
#include "engine/input/key.h"
#include "engine/object/world.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "stage/ui_popup_ad_reward.h"
#include "stage/ui_popup_lab.h"
#include "stage/ui_popup_settings.h"
#include "tests/stage/stage_map_session.h"
#include "ui/localization_mgr.h"

namespace stage_test {
namespace {

using Framework::DEFINE::eLanguage;
using Framework::DEFINE::eOption;
using Framework::DEFINE::UI_MESSAGE;
using Framework::UI::UIPopupSettings;

// Looks for the text in the node or below it, so the name of a button with a caption works as well
// as that of a label. A missing one comes back as `<no name>`, which fails the comparison with a
// readable message.
std::string TextOf(StageMapSession& session, std::string_view name) {
    engine::Node* node = session.FindAnywhere(name);
    auto* label = node ? node->GetComponentInSubtree<engine::Text>() : nullptr;
    return label ? label->GetText() : "<no " + std::string(name) + ">";
}

// Each test gets its own session. Reading the preference store beside the progress manager tells a
// value that was saved from one that is merely held in memory.
class StageMapPopupsTest : public ::testing::Test {
protected:
    void OpenSettings() {
        // Two names here differ only in case: `btn_reset` on the map opens the settings, and
        // `btn_Reset` inside the settings starts the reset.
        session.TapControl("btn_reset");
        ASSERT_EQ(session.TopPopupID(), "Framework.UI.UIPopupSettings");
    }
    engine::PreferenceStore& Store() { return *game.World().GetServices().preferences; }

    StageMapSession session;
    // Refers into `session` and so has to stay declared after it, because members are initialised
    // in the order of their declaration.
    GameSession& game = session.game;
};

// 250 is neutral and one step is a hundredth of a second: (220 - 250) / 100 = -0.30. The cases
// close to zero check that the minus sign survives when the whole seconds are 0, as with 245,
// which reads -0.05. No session is needed, since the text depends on the number alone.
TEST(NoteSyncLabel, TheOffsetInSecondsAroundTheNeutralSetting) {
    struct Case {
        int sync;
        const char* text;
    };
    for (const Case& c : {Case{0, "-2.50Sec"}, Case{220, "-0.30Sec"}, Case{245, "-0.05Sec"},
                          Case{250, "0.00Sec"}, Case{255, "0.05Sec"}, Case{500, "2.50Sec"}}) {
        EXPECT_EQ(UIPopupSettings::SyncValueText(c.sync), c.text) << c.sync;
    }
}

// Each option is switched off with one press and followed through three places: the progress
// manager, the pair of on and off images, and the stored string.
TEST_F(StageMapPopupsTest, OptionsAreSavedAtOnceAndHonouredByTheMap) {
    ASSERT_NE(session.EnterMap(), nullptr);
    OpenSettings();
    struct Case {
        const char* button;
        eOption option;
        const char* on;
        const char* off;
    };
    for (const Case& c : {Case{"btn_volumn", eOption::OPTION_SOUND, "on_1", "off_1"},
                          Case{"btn_ui", eOption::OPTION_NOTE_UI, "on_2", "off_2"},
                          Case{"btn_vibration", eOption::OPTION_VIBRATION, "on_3", "off_3"},
                          Case{"btn_volumn_eff", eOption::OPTION_SOUND_EFF, "on_4", "off_4"}}) {
        SCOPED_TRACE(c.button);
        // Fresh progress has every option on, so a single press is enough to switch each one off.
        EXPECT_TRUE(session.FindAnywhere(c.on)->ActiveSelf());
        game.Calls().clear();
        session.TapControl(c.button);
        EXPECT_FALSE(GameMgr::Instance().GetOption(c.option));
        EXPECT_FALSE(session.FindAnywhere(c.on)->ActiveSelf());
        EXPECT_TRUE(session.FindAnywhere(c.off)->ActiveSelf());
        EXPECT_EQ(game.Calls(), std::vector<std::string>{"click"})
            << "the press clicks, even the one that silences";
        // The buttons share a click delay; without the wait the next option's press would be lost.
        game.Frames(15);
    }
    // The four options are kept in one string, joined by hyphens. All four must be 0, so no later
    // press may have overwritten an earlier one.
    EXPECT_EQ(Store().GetString("Option", ""), "0-0-0-0") << "saved at once";
    // Later presses are silent and the map's music stays off.
    session.TapControl("btn_close_1");
    game.Frames(2);
    // Closing the settings and returning to the map is left out of the record; only the two
    // presses below are judged.
    game.Calls().clear();
    session.TapControl("btn_mode");
    session.TapControl("btn_mode");
    EXPECT_EQ(game.Calls(), std::vector<std::string>{});
}

// Follows one option from the settings into the play, where the frames of the notes are the images
// named `Image_back`.
TEST_F(StageMapPopupsTest, NoteFramesSwitchedOffInTheSettingsLeaveThePlaysNotesWithoutThem) {
    ASSERT_NE(session.EnterMap(), nullptr);
    OpenSettings();
    session.TapControl("btn_ui");
    session.TapControl("btn_close_1");
    game.Frames(2);
    // Stage and song are set by hand before the switch, in place of the start popup and the quiz
    // that would normally lead here.
    GameMgr::Instance().Play().SetCurrentStage(1);
    GameMgr::Instance().SetCurrentSongIDX(1);
    game.UI().GotoGame();
    ASSERT_GT(game.FramesUntilScene(ui_test::SceneID::GAME), 0);
    game.Frames(1);
    int backs = 0, shown = 0;
    game.World().FindNode("UIGame")->VisitSubtree([&](engine::Node& node) {
        // The name alone is not enough; only nodes that also carry an image count as a frame.
        if (node.Name() != "Image_back" || !node.GetComponent<engine::Image>()) return;
        ++backs;
        if (node.ActiveSelf()) ++shown;
    });
    // Without this the next check would also hold for a chart with no notes at all.
    EXPECT_GT(backs, 0) << "the chart is built";
    EXPECT_EQ(shown, 0) << "no note shows its frame";
}

// Chosen language and running language are two separate values. The choice goes to the store and
// to the drop-down at once, while the texts on screen change only after a restart.
TEST_F(StageMapPopupsTest, TheLanguageShownIsTheChoiceWhichAppliesAtTheNextStart) {
    ASSERT_NE(session.EnterMap(), nullptr);
    OpenSettings();
    auto* languages = session.FindAnywhere("dropdown_language")->GetComponent<engine::Dropdown>();
    ASSERT_EQ(languages->Options().size(), 10u);
    EXPECT_EQ(languages->Options()[8], "Thai");
    EXPECT_EQ(languages->Value(), 0);
    session.TapControl("dropdown_language");
    ASSERT_TRUE(languages->IsShown());
    // The list has to be open before an option can be tapped. Options count from 0, so 2 is the
    // third one, Japanese.
    session.TapOption(*languages->ListNode(), 2);
    EXPECT_EQ(languages->Value(), 2);
    // The default of -1 is no valid choice, so a key that was never written cannot pass for a
    // saved one.
    EXPECT_EQ(Store().GetInt("Language", -1), 2);
    EXPECT_EQ(GameMgr::Instance().Language(), eLanguage::LANG_ENG) << "the running language stays";
    EXPECT_EQ(TextOf(session, "txt_stagetitle"), "Choose an element to play");

    // Reopened, the drop-down shows the choice, not the running language.
    session.TapControl("btn_close_1");
    game.Frames(15);
    OpenSettings();
    // Fetched again and not read through `languages`, which belongs to the popup closed above.
    EXPECT_EQ(session.FindAnywhere("dropdown_language")->GetComponent<engine::Dropdown>()->Value(), 2);

    Framework::UI::UIStage* map = session.Map();
    ASSERT_NE(map, nullptr);
    // The restart reads the stored choice, and from here on the manager and the string table both
    // have to answer in Japanese.
    map->ApplicationReStart();
    game.ReachTitle();
    EXPECT_EQ(GameMgr::Instance().Language(), eLanguage::LANG_JPN);
    EXPECT_EQ(Framework::Localization::LocalizationMgr::Instance().GetStringByStringTable(408),
              "プレイする元素を選ぼう");
}

// Slider and credits are both worked by touch. The slider runs from 0 to 500, shown as -2.50 to
// 2.50 seconds.
TEST_F(StageMapPopupsTest, TheSyncSliderSavesWhereItIsTouchedAndTheCreditsScroll) {
    ASSERT_NE(session.EnterMap(), nullptr);
    OpenSettings();
    EXPECT_EQ(TextOf(session, "txt_value"), "0.00Sec");
    engine::Node* slider = session.FindAnywhere("Slider_Sync");
    // The centre of the whole slider, not of its handle, so the second drag can start from the
    // same point although the first has left the handle at the left end.
    const engine::Vec2 middle = StageMapSession::CentreOf(*slider);
    // A drag from the middle past either end of the track holds the value at that end.
    const auto drag = [this, middle](float dx) {
        // Press, move and release each get a frame of their own, so the interface sees them as
        // separate steps of one drag.
        engine::Input::Active()->InjectTouchDown(0, middle);
        game.Frames(1);
        engine::Input::Active()->InjectTouchMove(0, {middle.x + dx, middle.y});
        game.Frames(1);
        engine::Input::Active()->InjectTouchUp(0, {middle.x + dx, middle.y});
        game.Frames(1);
    };
    drag(-300.0f);
    EXPECT_EQ(GameMgr::Instance().NoteSync(), 0);
    EXPECT_EQ(TextOf(session, "txt_value"), "-2.50Sec");
    // The store is read right after the drag, with the settings still open: the value is saved by
    // the touch and not on closing.
    EXPECT_EQ(Store().GetInt("NoteSync", -1), 0);
    drag(300.0f);
    EXPECT_EQ(TextOf(session, "txt_value"), "2.50Sec");
    EXPECT_EQ(Store().GetInt("NoteSync", -1), 500);

    session.TapControl("btn_Credit");
    EXPECT_FALSE(session.FindAnywhere("Step_1")->ActiveSelf());
    EXPECT_TRUE(session.FindAnywhere("Step_2")->ActiveSelf());
    auto* view = session.FindAnywhere("credits_view")->GetComponent<engine::ScrollView>();
    // Position 0 is the top of the credits, and it grows as they scroll down.
    EXPECT_FLOAT_EQ(view->VerticalPosition(), 0.0f);
    const auto viewRect = engine::RectTransform::Of(view->GetNode()).CanvasCorners();
    const engine::Vec2 makers = StageMapSession::CentreOf(*session.FindAnywhere("txt_makers"));
    // Corners 0 and 2 give the lower and the upper edge of the view, so the two checks together
    // place the line between them.
    EXPECT_GT(makers.y, viewRect[0].y) << "the first line shows in the view";
    EXPECT_LT(makers.y, viewRect[2].y);
    // The wheel acts on whatever is under the pointer, so the pointer has to be over the view
    // first. A negative turn scrolls down.
    engine::Input::Active()->InjectPointerMove(view->GetNode().WorldPosition());
    engine::Input::Active()->InjectWheel(-3.0f);
    game.Frames(1);
    EXPECT_GT(view->VerticalPosition(), 0.0f) << "the wheel scrolls the credits";
    const float wheeled = view->VerticalPosition();
    const engine::Vec2 at = view->GetNode().WorldPosition();
    engine::Input::Active()->InjectTouchDown(0, at);
    game.Frames(1);
    // The finger moves up by 120, which pulls the text up with it and so scrolls further down.
    engine::Input::Active()->InjectTouchMove(0, {at.x, at.y + 120.0f});
    game.Frames(1);
    engine::Input::Active()->InjectTouchUp(0, {at.x, at.y + 120.0f});
    game.Frames(1);
    EXPECT_GT(view->VerticalPosition(), wheeled) << "a drag scrolls them on";
    // The back key leaves the credits, then the settings.
    game.PressKey(engine::Key::Escape);
    EXPECT_TRUE(session.FindAnywhere("Step_1")->ActiveSelf());
    // Lets the click delay pass, so the second press of the back key is taken as a new one.
    game.Frames(15);
    game.PressKey(engine::Key::Escape);
    game.Frames(1);
    EXPECT_EQ(game.UI().GetPopupCount(), 0);
}

// The progress is filled with values on both sides of the line: completed stages, stage
// experience, scores and quiz counts have to go, while level, experience, items and play time have
// to stay. Each starts away from zero, so a change in either group shows.
TEST_F(StageMapPopupsTest, AConfirmedResetClearsStageProgressKeepsTheRestAndRefreshesTheMap) {
    Framework::UI::UIStage* map = session.EnterMap([](GameMgr& progress) {
        progress.SetCompleteStage(40);
        progress.AddStageExp(41, 5000);
        progress.SetStageScore(40, 9000);
        progress.SetQuizSuccessCount(4);
        progress.SetQuizTotalCount(5);
        progress.SetUserLevel(9);
        progress.SetUserExp(123);
        progress.AddItem(2, 6);
        progress.SetTotalGameTime(700);
    });
    ASSERT_NE(map, nullptr);
    // Gives the marker time to appear for the old progress first, so the later check sees it move.
    game.Frames(kMarkerFrames);
    OpenSettings();
    session.TapControl("btn_Reset");
    ASSERT_EQ(session.TopPopupID(), "Framework.UI.UIPopupMsgBox");
    EXPECT_EQ(TextOf(session, "txt_message"),
              "Reset all stage progress? Your level, items and settings are kept.");
    EXPECT_EQ(TextOf(session, "txt_ok"), "Reset");
    EXPECT_EQ(TextOf(session, "txt_cancel"), "Cancel");
    session.TapControl("btn_ok");
    // The message box closes a frame after the answer, and the settings below it come back to the
    // top.
    game.Frames(1);
    EXPECT_EQ(session.TopPopupID(), "Framework.UI.UIPopupSettings") << "the settings stay open";

    const GameMgr& progress = GameMgr::Instance();
    EXPECT_EQ(progress.CompleteStage(), 0);
    EXPECT_EQ(progress.GetStageExp(41), 0);
    EXPECT_EQ(progress.GetStageScore(40), 0);
    // It stood at 4 of 5, so 0 shows that the quiz counts were cleared too.
    EXPECT_EQ(progress.GetQuizPercentage(), 0);
    EXPECT_EQ(progress.UserLevel(), 9);
    EXPECT_EQ(progress.UserExp(), 123u);
    EXPECT_EQ(progress.GetItemCount(2), 6);
    EXPECT_EQ(progress.TotalGameTime(), 700);
    // As the default is -1, a 0 here means the key was written and not merely absent.
    EXPECT_EQ(Store().GetInt("CompleteStage", -1), 0) << "saved";
    EXPECT_EQ(Store().GetString("StageExp", "x"), "");

    // What a fresh start with this progress shows: element 1 next, its marker, the texts.
    EXPECT_EQ(map->NextStageUnitStartIDX(), 1u);
    EXPECT_TRUE(map->ElementButton(0).GaugeShown());
    EXPECT_TRUE(map->ElementButton(40).NumberShown()) << "element 41 is locked again";
    EXPECT_TRUE(map->ElementButton(9).NumberShown()) << "element 10 is locked again";
    EXPECT_EQ(TextOf(session, "txt_quizpercentage"), "0");
    engine::Node* marker = map->NextMarker();
    ASSERT_NE(marker, nullptr);
    // The marker needs its frames again before it shows at the new place.
    game.Frames(kMarkerFrames);
    EXPECT_TRUE(marker->ActiveSelf());
    // Compared with a small tolerance, as both positions come out of floating-point layout.
    EXPECT_NEAR(marker->WorldPosition().x, map->FindControl("element_1")->WorldPosition().x, 0.01f);
}

TEST_F(StageMapPopupsTest, ACancelledResetChangesNothing) {
    ASSERT_NE(session.EnterMap([](GameMgr& progress) { progress.SetCompleteStage(12); }), nullptr);
    OpenSettings();
    session.TapControl("btn_Reset");
    session.TapControl("btn_cancel");
    // The first press has answered the box, which stays on screen until the next frame. The second
    // must neither close the settings as well nor start anything.
    session.TapControl("btn_cancel");  // the box is already closing
    game.Frames(1);
    EXPECT_EQ(GameMgr::Instance().CompleteStage(), 12);
    EXPECT_EQ(session.TopPopupID(), "Framework.UI.UIPopupSettings");
}

// There are three guards: the click delay limits the requests, the map opens one reward popup for
// a repeated report, and the popup grants its item once.
TEST_F(StageMapPopupsTest, AFinishedVideoRewardsOnceHoweverOftenItIsAskedOrReported) {
    Framework::UI::UIStage* map = session.EnterMap([](GameMgr& progress) { progress.AddItem(2, 5); });
    ASSERT_NE(map, nullptr);
    session.TapTwice("btn_ADReward");
    // After the delay has passed a new request is allowed, so three presses give two requests.
    game.Frames(15);
    session.TapControl("btn_ADReward");
    EXPECT_EQ(game.Calls(), (std::vector<std::string>{"click", "rewarded video for Framework.UI.UIStage",
                                                      "click", "rewarded video for Framework.UI.UIStage"}))
        << "a press inside the click delay asks for nothing";
    // The ad service reports the finished video twice.
    map->ReceiveMessage(UI_MESSAGE::UI_MESSAGE_AD_REWARDAD, "", 0);
    // The first report has already opened the reward popup; this one may neither open a second nor
    // add to the stock.
    map->ReceiveMessage(UI_MESSAGE::UI_MESSAGE_AD_REWARDAD, "", 0);
    EXPECT_EQ(game.UI().GetPopupCount(), 1);
    EXPECT_EQ(session.TopPopupID(), "Framework.UI.UIPopupADReward");
    // 5 owned plus 3 granted.
    EXPECT_EQ(GameMgr::Instance().GetItemCount(2), 8);
    EXPECT_EQ(TextOf(session, "txt_item_count"), "3");
    EXPECT_EQ(TextOf(session, "txt_item_name"), "Clear All");
    auto* reward = dynamic_cast<Framework::UI::UIPopupADReward*>(game.UI().TopPopup());
    reward->InitData(2, 3);
    EXPECT_EQ(GameMgr::Instance().GetItemCount(2), 8) << "a popup grants once";
    // Stored as item and count, so `2-8` is item 2 with 8 pieces, and the grant is saved while the
    // popup is still open.
    EXPECT_EQ(Store().GetString("Item", ""), "2-8");
    session.TapTwice("btn_exit");
    game.Frames(1);
    EXPECT_EQ(game.UI().GetPopupCount(), 0);
}

TEST_F(StageMapPopupsTest, TheRewardOfAnItemNotOwnedIsItsCountAndAMissingItemGrantsNothing) {
    ASSERT_NE(session.EnterMap(), nullptr);
    auto* reward = dynamic_cast<Framework::UI::UIPopupADReward*>(game.UI().AddUIPopup("UIPopupADReward"));
    ASSERT_NE(reward, nullptr);
    // Item 2 is not in fresh progress, so the stock goes from 0 to 3 and the grant has to create
    // the entry.
    reward->InitData(2, 3);
    EXPECT_EQ(GameMgr::Instance().GetItemCount(2), 3);
    game.UI().ClosePopup();
    // A second popup is needed because each one grants only once; a repeated InitData on the first
    // would say nothing about item 99.
    reward = dynamic_cast<Framework::UI::UIPopupADReward*>(game.UI().AddUIPopup("UIPopupADReward"));
    reward->InitData(99, 3);
    EXPECT_EQ(game.Log().Count(engine::LogLevel::Error, "Item Table Not Exist!!! INDEX : 99"), 1u);
    EXPECT_EQ(GameMgr::Instance().GetItemCount(99), 0);
}

TEST_F(StageMapPopupsTest, TheElementCardShowsTheElementAndOpensItsPageThroughTheDevice) {
    ASSERT_NE(session.EnterMap(), nullptr);
    // Puts the map into the mode where a tap on an element opens its card.
    session.TapControl("btn_mode");
    struct Case {
        int unit;
        const char* name;
        const char* state;
        const char* group;
        int stateBack;
    };
    // One element for each of three states. The background images are numbered 1 for solid, 2 for
    // gas and 3 for liquid; the fourth stays hidden in all three cases.
    for (const Case& c :
         {Case{26, "Iron", "Solid", "Transition metal", 1},
          Case{80, "Mercury", "Liquid", "Transition metal", 3}, Case{2, "Helium", "Gas", "Noble gas", 2}}) {
        SCOPED_TRACE(c.name);
        session.TapElement(c.unit);
        ASSERT_EQ(session.TopPopupID(), "Framework.UI.UIPopupLAB");
        EXPECT_EQ(TextOf(session, "txt_name"), c.name);
        EXPECT_EQ(TextOf(session, "txt_number"), "Atomic number " + std::to_string(c.unit));
        EXPECT_EQ(TextOf(session, "txt_nuklet_property_1"), c.state);
        EXPECT_EQ(TextOf(session, "txt_nuklet_property_2"), c.group);
        // Checks all four backgrounds, so one left on from the template or set by mistake would be
        // noticed.
        for (int n = 1; n <= 4; ++n)
            EXPECT_EQ(session.FindAnywhere("img_state_back_" + std::to_string(n))->ActiveSelf(),
                      n == c.stateBack);
        session.TapControl("btn_url");
        // The page address ends in the element's name, and the device layer only logs the request
        // here.
        EXPECT_TRUE(
            game.Log().Contains("Device - open URL https://en.wikipedia.org/wiki/" + std::string(c.name)));
        // The press on the link started the click delay, which would otherwise swallow the one on
        // exit.
        game.Frames(15);
        session.TapControl("btn_exit");
        game.Frames(1);
        EXPECT_EQ(game.UI().GetPopupCount(), 0);
    }
}

// A unit that is not in the table leaves the popup open but without an element. ShownUnit is null
// then, and the link button has to cope with that.
TEST_F(StageMapPopupsTest, ACardWithoutAUnitRowKeepsItsTemplateAndItsLinkDoesNothing) {
    ASSERT_NE(session.EnterMap(), nullptr);
    auto* card = dynamic_cast<Framework::UI::UIPopupLAB*>(game.UI().AddUIPopup("UIPopupLAB"));
    ASSERT_NE(card, nullptr);
    card->InitData(500);
    EXPECT_EQ(game.Log().Count(engine::LogLevel::Error, "Unit Table Not Exist!!! INDEX : 500"), 1u);
    EXPECT_EQ(card->ShownUnit(), nullptr);
    // The press does reach the button; with no element there is no name to build an address from,
    // so nothing may be sent to the device.
    session.TapControl("btn_url");
    EXPECT_FALSE(game.Log().Contains("open URL"));
}

}  // namespace
}  // namespace stage_test
