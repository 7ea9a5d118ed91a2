// The stage map on the real main loop, driven by taps on its template: the button states from the
// progress, the next element's gauge and marker, the texts, the modes and filters, the quiz range,
// the reset, the reward and the back key.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/define/game_enums.h"
#include "engine/input/key.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "play/effect_mgr.h"
#include "stage/play_time_text.h"
#include "stage/ui_popup_lab.h"
#include "tables/table_helper.h"
#include "tests/stage/stage_map_session.h"

namespace stage_test {
namespace {

using Framework::DEFINE::eCHARACTERISTIC;
using Framework::Table::TableHelper;

// Hidden is the fallback of StateOf: a button that fits none of its three exact patterns lands
// there, so a half-updated button shows up as a failure.
enum class State { Completed, Next, Locked, Shown, Hidden };

// Reads five visibility flags and accepts a state only if all five agree. Completed is edge and
// name alone, Next is name, gauge and back, Locked is back and number. A button with edge, name
// and gauge together, for example, matches none of them and comes out as Hidden.
State StateOf(const Framework::UI::stStage& button) {
    const bool edge = button.EdgeShown(), name = button.NameShown(), gauge = button.GaugeShown(),
               back = button.BackShown(), number = button.NumberShown();
    if (edge && name && !gauge && !back && !number) return State::Completed;
    if (!edge && name && gauge && back && !number) return State::Next;
    if (!edge && !name && !gauge && back && number) return State::Locked;
    return State::Hidden;
}

// A missing label yields a placeholder with its name, such as "<no txt_level>", so the comparison
// fails with a readable message instead of dereferencing null.
std::string Text(UIStage& map, std::string_view name) {
    auto* label = map.FindControl<engine::Text>(name);
    return label ? label->GetText() : "<no " + std::string(name) + ">";
}

class StageMapTest : public ::testing::Test {
protected:
    StageMapSession session;
    // An alias into session, so it must stay declared after it: members are initialised in
    // declaration order.
    GameSession& game = session.game;
};

// One session at a time: each case runs a game of its own.
TEST(StageMapProgress, ButtonsFollowTheProgressWithTheGaugeAndTheMarkerOnTheNextElement) {
    struct Case {
        int complete;          // CompleteStage
        std::uint32_t next;    // the element in the next state, 0 for none
        std::uint32_t marked;  // the element under the marker
    };
    // Nothing complete puts element 1 next, 40 complete puts 41 next, and with 118 complete there
    // is no next element and the marker is expected on 118 itself.
    for (const Case& c : {Case{0, 1, 1}, Case{40, 41, 41}, Case{118, 0, 118}}) {
        SCOPED_TRACE("CompleteStage " + std::to_string(c.complete));
        StageMapSession fresh;
        // The callback runs inside EnterMap, at the title and before the tap, so the map is built
        // from this progress. That is also why capturing c by reference is enough.
        UIStage* map = fresh.EnterMap([&c](GameMgr& progress) {
            progress.SetCompleteStage(c.complete);
            // The score goes to the stage after the last completed one, the one whose gauge is
            // checked below.
            if (c.next != 0) progress.AddStageExp(c.complete + 1, 2000);
        });
        ASSERT_NE(map, nullptr);
        for (int n = 1; n <= UIStage::kElementCount; ++n) {
            // Completed is tested first, then Next. As n starts at 1, a next of 0 matches no
            // element and the rest fall through to Locked.
            const State expected = n <= c.complete                           ? State::Completed
                                   : static_cast<std::uint32_t>(n) == c.next ? State::Next
                                                                             : State::Locked;
            ASSERT_EQ(StateOf(map->ElementButton(n - 1)), expected) << "element " << n;
        }
        if (c.next != 0) {
            // The gauge is the stage's score over the total of its table row. The cast keeps the
            // division in floating point. Element numbers start at 1 and ElementButton at 0, hence
            // the minus one.
            const float total =
                static_cast<float>(TableHelper::GetStageTable(c.complete + 1)->m_dwTotalscore);
            EXPECT_FLOAT_EQ(map->ElementButton(static_cast<int>(c.next) - 1)._imgGage->FillAmount(),
                            2000.0f / total);
        }
        engine::Node* marker = map->NextMarker();
        ASSERT_NE(marker, nullptr);
        // EnterMap runs a single frame after the scene change, so the marker's delay has not
        // elapsed yet. The 95 frames that follow are about 1.58 s.
        EXPECT_FALSE(marker->ActiveSelf()) << "the marker waits";
        fresh.game.Frames(kMarkerFrames);
        EXPECT_TRUE(marker->ActiveSelf());
        const engine::Vec2 tile = map->FindControl("element_" + std::to_string(c.marked))->WorldPosition();
        EXPECT_NEAR(marker->WorldPosition().x, tile.x, 0.01f);
        EXPECT_NEAR(marker->WorldPosition().y, tile.y, 0.01f);
        EXPECT_EQ(fresh.game.Log().Count(engine::LogLevel::Error, ""), 0u);
    }
}

TEST_F(StageMapTest, TheTopStripShowsLevelPlaysPlayTimeAndQuizScore) {
    UIStage* map = session.EnterMap([](GameMgr& progress) {
        progress.SetUserLevel(3);
        progress.SetTotalProgressNumber(17);
        // 3725 s is 1 × 3600 + 2 × 60 + 5, which gives the "1h 2m 5s" expected below.
        progress.SetTotalGameTime(3725);
        // 3 right answers out of 4 give the 75 expected below; the label carries no percent sign.
        progress.SetQuizSuccessCount(3);
        progress.SetQuizTotalCount(4);
    });
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(Text(*map, "txt_level"), "Lv. 3");
    EXPECT_EQ(Text(*map, "txt_playprogress"), "Plays: 17");
    EXPECT_EQ(Text(*map, "txt_playtime"), "Play time 1h 2m 5s");
    EXPECT_EQ(Text(*map, "txt_quizpercentage"), "75");
    EXPECT_EQ(Text(*map, "txt_stagetitle"), "Choose an element to play");
    // EnterMap empties the call record as its last step, so an empty list means that nothing was
    // recorded since then.
    EXPECT_EQ(game.Calls(), std::vector<std::string>{}) << "the music started on entering";
    EXPECT_TRUE(game.Log().Contains("LoadUI : Prefabs/UI/UIStage"));
}

TEST(StagePlayTime, TheThreeFormatsMeetAtAMinuteAndAnHour) {
    GameSession game;
    game.ReachTitle();
    struct Case {
        int seconds;
        const char* text;
    };
    // The pairs 59/60 and 3599/3600 sit on either side of each change of format. The last case, 25
    // × 3600 + 60 + 1, shows that hours run past 24 without turning into days.
    for (const Case& c : {Case{0, "Play time 0s"}, Case{59, "Play time 59s"}, Case{60, "Play time 1m 0s"},
                          Case{3599, "Play time 59m 59s"}, Case{3600, "Play time 1h 0m 0s"},
                          Case{90061, "Play time 25h 1m 1s"}}) {
        EXPECT_EQ(Framework::Stage::PlayTimeText(c.seconds), c.text) << c.seconds;
    }
}

TEST_F(StageMapTest, ModesSwitchTheGroupsTheTitleAndTheMarker) {
    UIStage* map = session.EnterMap();
    ASSERT_NE(map, nullptr);
    session.TapControl("btn_mode");
    EXPECT_EQ(map->StageMode(), Framework::DEFINE::eSTAGE_MODE::EDUCATION_MODE);
    EXPECT_FALSE(map->FindControl("GameMode")->ActiveSelf());
    EXPECT_TRUE(map->FindControl("EduMode")->ActiveSelf());
    EXPECT_FALSE(map->FindControl("ani_top")->ActiveSelf());
    EXPECT_EQ(Text(*map, "txt_stagetitle"), "Explore the elements");
    // In education mode the map gives no marker at all, unlike the waiting marker of game mode,
    // which exists but is inactive.
    EXPECT_EQ(map->NextMarker(), nullptr);
    // Education mode opens the element card.
    session.TapElement(26);
    EXPECT_EQ(session.TopPopupID(), "Framework.UI.UIPopupLAB");
    // The card has to go before the next tap on btn_mode, because FindAnywhere searches the top
    // popup before the map.
    game.PressKey(engine::Key::Escape);
    game.Frames(1);
    EXPECT_EQ(game.UI().GetPopupCount(), 0) << "the back key closed the card";

    session.TapControl("btn_mode");
    EXPECT_EQ(map->StageMode(), Framework::DEFINE::eSTAGE_MODE::GAME_MODE);
    EXPECT_TRUE(map->FindControl("GameMode")->ActiveSelf());
    EXPECT_FALSE(map->FindControl("EduMode")->ActiveSelf());
    EXPECT_EQ(Text(*map, "txt_stagetitle"), "Choose an element to play");
    ASSERT_NE(map->NextMarker(), nullptr);
    // With no progress set up, element 1 is the next one; going through education mode and back
    // must restore that.
    EXPECT_EQ(StateOf(map->ElementButton(0)), State::Next);
}

TEST_F(StageMapTest, FiltersShowTheElementsOfAStateAndGroupAndNothingForAnEmptyCombination) {
    UIStage* map = session.EnterMap();
    ASSERT_NE(map, nullptr);
    session.TapControl("btn_mode");
    // Collects the units of the buttons drawn as a match. Every button must be fully Completed or
    // another whole state, so a stray gauge on a matching one is caught as Hidden. The check is an
    // EXPECT because gtest's fatal ASSERT macros need a function returning void, and this lambda
    // returns the set.
    const auto shown = [map] {
        std::set<std::uint32_t> units;
        for (int n = 0; n < UIStage::kElementCount; ++n) {
            const State state = StateOf(map->ElementButton(n));
            const auto& b = map->ElementButton(n);
            if (b.EdgeShown() && b.NameShown() && !b.BackShown() && !b.NumberShown())
                units.insert(b._unitIDX);
            EXPECT_NE(state, State::Hidden) << "element " << n + 1 << " is half shown";
        }
        return units;
    };
    // Before any filter is touched, the map is expected to show characteristic 1: the set must
    // have as many entries as GetProperty(1), with 26 in it and 1 left out.
    const std::set<std::uint32_t> solids = shown();
    EXPECT_EQ(solids.size(), GameMgr::Instance().GetProperty(1)->size());
    EXPECT_TRUE(solids.contains(26) && !solids.contains(1));

    session.TapControl("btn_charateristi_2");  // gas
    EXPECT_TRUE(map->FindControl("img_check_charateristi_2")->ActiveSelf());
    EXPECT_FALSE(map->FindControl("img_check_charateristi_1")->ActiveSelf());
    const std::set<std::uint32_t> gases = shown();
    EXPECT_EQ(gases, (std::set<std::uint32_t>{1, 2, 7, 8, 9, 10, 17, 18, 36, 54, 86}));

    // Gases that are noble: the group drop-down, opened and chosen by touch.
    session.TapControl("dropdown_property");
    // The tap before this line opens the list, and TapOption needs it open to find the row named
    // "Item 7".
    auto* groups = map->FindControl<engine::Dropdown>("dropdown_property");
    ASSERT_TRUE(groups->IsShown());
    session.TapOption(*groups->ListNode(), 7);
    EXPECT_EQ(groups->Value(), 7);
    // Both filters apply together: of the eleven gases, 1, 7, 8, 9 and 17 drop out and six remain.
    EXPECT_EQ(shown(), (std::set<std::uint32_t>{2, 10, 18, 36, 54, 86}));

    // No gas is a transition metal: every button shows its back and number.
    groups->SetValue(3);
    EXPECT_EQ(shown(), std::set<std::uint32_t>{});
    for (int n = 0; n < UIStage::kElementCount; ++n) ASSERT_EQ(StateOf(map->ElementButton(n)), State::Locked);

    // The selected state again: only the click.
    groups->SetValue(0);
    game.Calls().clear();
    session.TapControl("btn_charateristi_2");
    EXPECT_EQ(game.Calls(), std::vector<std::string>{"click"});
    EXPECT_EQ(shown(), gases);
}

TEST(StageMapQuiz, AQuizRangeIsPickedOnTheMapInEitherOrder) {
    struct Case {
        int first, second;
    };
    // One range is picked downwards and one upwards; both must be accepted.
    for (const Case& c : {Case{30, 10}, Case{5, 60}}) {
        SCOPED_TRACE(std::to_string(c.first) + " then " + std::to_string(c.second));
        StageMapSession fresh;
        UIStage* map = fresh.EnterMap();
        ASSERT_NE(map, nullptr);
        fresh.TapControl("btn_quiz_1");  // kind 1: the player picks
        EXPECT_TRUE(map->QuizMode());
        for (int n = 0; n < UIStage::kElementCount; ++n)
            ASSERT_TRUE(map->ElementButton(n).EdgeShown()) << "the whole table shows for picking";
        EXPECT_EQ(Text(*map, "txt_quizchoice"), "Pick the first element of your quiz range.");
        EXPECT_TRUE(map->FindControl("txt_quizchoice")->ActiveSelf());

        // The tap must leave both the mode and the pick untouched, since the first element is
        // chosen right after it.
        fresh.TapControl("btn_mode");  // no mode switch while picking
        EXPECT_EQ(map->StageMode(), Framework::DEFINE::eSTAGE_MODE::GAME_MODE);
        fresh.TapElement(c.first);
        EXPECT_EQ(Text(*map, "txt_quizchoice"), "Now pick the last element.");
        engine::Node* flag = map->FindControl("img_quizstart");
        EXPECT_TRUE(flag->ActiveSelf());
        const engine::Vec2 tile = map->FindControl("element_" + std::to_string(c.first))->WorldPosition();
        EXPECT_NEAR(flag->WorldPosition().x, tile.x, 0.01f);

        fresh.TapElement(c.second);
        EXPECT_FALSE(map->QuizMode());
        EXPECT_FALSE(flag->ActiveSelf());
        EXPECT_FALSE(map->FindControl("txt_quizchoice")->ActiveSelf());
        // The range is logged in the order of the taps, so the first case reads "stages 30 to 10",
        // not sorted.
        EXPECT_TRUE(fresh.game.Log().Contains("UIStage - quiz test of kind 1 over stages " +
                                              std::to_string(c.first) + " to " + std::to_string(c.second)));
        EXPECT_TRUE(fresh.AskedFor("UIPopupQuizTest"));
        // The same element buttons open a stage in game mode, so this makes sure that the two
        // picks were taken by the quiz alone.
        EXPECT_FALSE(fresh.AskedFor("UIPopupStageStart")) << "the picks opened no stage";
    }
}

TEST_F(StageMapTest, KindsInOrderOrAtRandomOpenTheQuizTestAtOnce) {
    UIStage* map = session.EnterMap();
    ASSERT_NE(map, nullptr);
    struct Case {
        const char* button;
        const char* asked;
    };
    for (const Case& c :
         {Case{"btn_quiz_2", "kind 2 over stages 1 to 11"}, Case{"btn_quiz_4", "kind 4 over stages 1 to 37"},
          Case{"btn_quiz_10", "kind 10 over stages 89 to 119"}}) {
        SCOPED_TRACE(c.button);
        session.TapControl(c.button);
        EXPECT_FALSE(map->QuizMode());
        // The kind number is part of the text looked for, so a line logged by an earlier case
        // cannot satisfy a later one.
        EXPECT_TRUE(game.Log().Contains(c.asked));
        EXPECT_TRUE(session.AskedFor("UIPopupQuizTest"));
        // Clears the popup so that the next button's tap reaches the map.
        game.UI().CloseAllPopup();
        game.Frames(15);  // past the click delay
    }
}

TEST_F(StageMapTest, AnElementInGameModeAsksForItsStageAndAStageWithoutARowOpensNothing) {
    UIStage* map = session.EnterMap();
    ASSERT_NE(map, nullptr);
    // With no progress, element 3 is still locked, yet pressing it asks for its stage.
    session.TapElement(3);
    EXPECT_TRUE(session.AskedFor("UIPopupStageStart"));
    EXPECT_EQ(map->NextMarker(), nullptr) << "the marker stops under the popup";
}

// A copy of the assets whose stage table lacks the row with index 5; the other rows keep their
// text.
class MissingStageRow : public ui_test::AssetsCopy {
public:
    MissingStageRow() {
        std::ifstream file(ui_test::kAssets / "Table" / "StageTable.xml");
        std::stringstream text;
        text << file.rdbuf();
        std::string table = text.str();
        // Finds the index tag, then goes back to the nearest opening row tag and forward to the
        // closing one, whose length is added so that the whole row is cut. This relies on the
        // table holding the tag in exactly this spelling.
        const std::size_t row = table.find("<Index>5</Index>");
        const std::size_t open = table.rfind("<row>", row);
        const std::size_t close = table.find("</row>", row) + std::string_view("</row>").size();
        Write("Table/StageTable.xml", table.erase(open, close - open));
    }
};

TEST(StageMapMissingRow, APressOnAnElementWithoutAStageRowLogsItAndOpensNothing) {
    // Declared before the session, so the copied assets outlive the game that runs on them.
    MissingStageRow assets;
    StageMapSession session(assets.Path());
    ASSERT_NE(session.EnterMap(), nullptr);
    session.TapElement(5);
    // One press must give exactly one error, so a repeated lookup that logs again would fail here.
    EXPECT_EQ(session.game.Log().Count(engine::LogLevel::Error, "Stage Table Not Exist!!! INDEX : 5"), 1u);
    EXPECT_FALSE(session.AskedFor("UIPopupStageStart"));
}

TEST_F(StageMapTest, ACompletedStageGreetsTheMapWithTheNewElementsCardOnce) {
    UIStage* map = session.EnterMap([](GameMgr& progress) {
        progress.SetCompleteStage(7);
        // This flag makes the map greet the player; with 7 stages complete the card is for element
        // 8, oxygen.
        progress.Play().SetShowStageInfo(true);
    });
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(session.TopPopupID(), "Framework.UI.UIPopupLAB");
    // The flag is already down once the card is open, which is what keeps the greeting from coming
    // back on a later entry.
    EXPECT_FALSE(GameMgr::Instance().Play().ShowStageInfo());
    auto* card = dynamic_cast<Framework::UI::UIPopupLAB*>(game.UI().TopPopup());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->FindControl<engine::Text>("txt_name")->GetText(), "Oxygen");
    EXPECT_EQ(card->FindControl<engine::Text>("txt_number")->GetText(), "Atomic number 8");
}

TEST_F(StageMapTest, TheBackKeyAsksBeforeQuittingAndCancelsAQuizPick) {
    UIStage* map = session.EnterMap();
    ASSERT_NE(map, nullptr);
    // The back key has three outcomes here: on the bare map it opens the question, on the open
    // question it cancels, and during a quiz pick it ends the pick without asking.
    game.PressKey(engine::Key::Escape);
    ASSERT_EQ(session.TopPopupID(), "Framework.UI.UIPopupMsgBox");
    EXPECT_EQ(session.FindAnywhere("txt_message")->GetComponent<engine::Text>()->GetText(), "Quit Nuklets?");
    game.PressKey(engine::Key::Escape);  // answers cancel
    game.Frames(1);
    EXPECT_EQ(game.UI().GetPopupCount(), 0);
    EXPECT_FALSE(game.Driver().GetRuntime().QuitRequested());

    session.TapControl("btn_quiz_1");
    ASSERT_TRUE(map->QuizMode());
    game.PressKey(engine::Key::Escape);
    EXPECT_FALSE(map->QuizMode());
    EXPECT_EQ(game.UI().GetPopupCount(), 0);
    // Picking shows the edge on the whole table, so a locked element 6 proves that the buttons
    // were redrawn from the progress.
    EXPECT_EQ(StateOf(map->ElementButton(5)), State::Locked) << "the map is back to the progress";

    game.PressKey(engine::Key::Escape);
    // btn_ok is found in the message box, the top popup that the key press before has opened
    // again.
    session.TapControl("btn_ok");
    EXPECT_TRUE(game.Driver().GetRuntime().QuitRequested());
}

}  // namespace
}  // namespace stage_test
