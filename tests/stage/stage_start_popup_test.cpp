// The stage start popup opened the way the stage map opens it, over the title screen on the real
// main loop: an open and a locked stage, the songs the level has unlocked, the element slots, the
// last element, the items (used up only at start and only when owned), choosing a song.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/define/string_define.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "tests/stage/stage_loop_session.h"
#include "tests/support/screenshots.h"
#include "ui/localization_mgr.h"

namespace stage_test {
namespace {

using Framework::DEFINE::STRING_DEFINE;

// A missing control records a failure and reads as an empty text, so a test goes on to its other
// checks, and one that expects an empty label still fails on a wrong name.
std::string Label(const UIPopupBase& popup, std::string_view name) {
    const auto* text = popup.FindControl<engine::Text>(name);
    EXPECT_NE(text, nullptr) << name;
    return text ? text->GetText() : std::string();
}
// Reads the node's own active flag. A missing node counts as hidden but also records a failure, so
// a check that something is hidden cannot pass on a misspelt name.
bool Shown(const UIPopupBase& popup, std::string_view name) {
    const engine::Node* node = popup.FindControl(name);
    EXPECT_NE(node, nullptr) << name;
    return node && node->ActiveSelf();
}
std::string String(int id) {
    return Framework::Localization::LocalizationMgr::Instance().GetStringByStringTable(
        static_cast<std::uint32_t>(id));
}
// Returns 0 for a missing list as well as for an empty one and records no failure itself; the
// tests below compare it with counts above 0, where a missing list shows up.
std::size_t ListChildren(const UIPopupBase& popup) {
    const auto* list = popup.FindControl<engine::ScrollView>("scroll_song");
    return list && list->Content() ? list->Content()->ChildCount() : 0;
}

TEST_F(StageLoopTest, AnOpenStageShowsItsElementsExperienceAndStart) {
    UIPopupStageStart* start = OpenStageStart(1);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->UIID(), "Framework.UI.UIPopupStageStart");
    EXPECT_EQ(Label(*start, "txt_state"), "Stage EXP: 0 / 4950");
    EXPECT_TRUE(Shown(*start, "Btn_start"));
    EXPECT_EQ(Label(*start, "txt_nuklet_name"), "Hydrogen");
    EXPECT_EQ(Label(*start, "txt_nuklet_number"), "1");
    EXPECT_EQ(Label(*start, "txt_nuklet_name_2"), "Helium");
    EXPECT_EQ(Label(*start, "txt_nuklet_number_2"), "2");
    // Hydrogen is a gas (characteristic 2) of group 6; helium a gas of group 7.
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(Shown(*start, "property_1_" + std::to_string(i)), i == 2) << i;
    // The loop above reads the characteristic of the element shown (hydrogen, 2); this one reads
    // the group of the element after it (helium, 7).
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(Shown(*start, "property2_2_" + std::to_string(i)), i == 7) << i;
    for (const char* label : {"txt_explain_1", "txt_explain_2", "txt_explain_3", "txt_explain2_1",
                              "txt_explain2_2", "txt_explain2_3"})
        EXPECT_FALSE(Label(*start, label).empty()) << label;
    EXPECT_EQ(Label(*start, "txt_explain_3"), "https://en.wikipedia.org/wiki/Hydrogen");
    // The second name label is filled in above although the second slot is hidden: the label names
    // the element that follows, while the slot depends on how many elements the stage itself has.
    EXPECT_TRUE(Shown(*start, "nuklet_1"));
    EXPECT_FALSE(Shown(*start, "nuklet_2")) << "a stage of one element shows one slot";
    EXPECT_EQ(Label(*start, "txt_song"), "Hydrogen Sunrise");
    EXPECT_TRUE(Shown(*start, "tutorial"));
    EXPECT_EQ(game.Log().Count(engine::LogLevel::Error, ""), 0u);
}

// Opens the popup on both sides of the lock rule and presses start each time. A lock may change
// only the start button, the place of the close button and the state text; songs and items are
// filled either way.
TEST_F(StageLoopTest, AStageBeyondTheNextIsLockedWithCloseCentredAndStillListsSongsAndItems) {
    struct Case {
        int stage, completed;
        bool locked;
    };
    // A stage is open up to one past the last completed: 3 after 2 is open (3 <= 2 + 1), 5 after 2
    // is locked (5 > 3). The pairs with 118 try the same rule at the last stage, and 2 after 2 is
    // a stage played again.
    for (const Case& c : {Case{2, 0, true}, Case{1, 0, false}, Case{3, 2, false}, Case{2, 2, false},
                          Case{5, 2, true}, Case{118, 117, false}, Case{118, 100, true}}) {
        SCOPED_TRACE(std::to_string(c.stage) + " after " + std::to_string(c.completed));
        // Progress is set before the popup opens, so that opening it already sees the new value.
        Game().SetCompleteStage(c.completed);
        UIPopupStageStart* start = OpenStageStart(c.stage);
        ASSERT_NE(start, nullptr);
        EXPECT_EQ(start->Locked(), c.locked);
        EXPECT_EQ(Shown(*start, "Btn_start"), !c.locked);
        const float closeX = start->FindControl("Btn_close")->LocalPosition().x;
        if (c.locked) {
            // Only the case of stage 2 after 0 is both locked and without a completed stage, so
            // the picture is taken once and no later case overwrites it.
            if (c.completed == 0) testing_support::Shot(game, "stage_start_locked");
            EXPECT_EQ(Label(*start, "txt_state"), String(STRING_DEFINE::STRING_14));
            EXPECT_EQ(closeX, 0.0f);
        } else {
            EXPECT_NE(closeX, 0.0f);
            // Searching backwards from position 0 can match only at the very start, so this is a
            // prefix test; the figures after it differ between the cases.
            EXPECT_EQ(Label(*start, "txt_state").rfind("Stage EXP: ", 0), 0u);
        }
        EXPECT_EQ(ListChildren(*start), 2u);
        EXPECT_TRUE(Shown(*start, "Item_1") && Shown(*start, "Item_2") && Shown(*start, "Item_3"));
        // Pressed in the locked cases too, where the button is hidden: the press must then open no
        // quiz.
        Press(*start, "Btn_start");
        EXPECT_EQ(game.UI().FindUIPopup(UIPopupQuiz::kTypeName) != nullptr, !c.locked)
            << "only an open stage starts";
        // Without this, a quiz opened in one case would still be found in the next and make a
        // locked stage look started.
        game.UI().CloseAllPopup();
    }
}

// Takes the song entry's prefab out of the copied assets, which makes building the song list fail
// while the rest of the popup can still load.
class WithoutSongItemAssets : public EdgeStageAssets {
public:
    WithoutSongItemAssets() { Remove("Prefabs/UI/song_item.xml"); }
};

TEST(StageStartWithoutSongItem, ALockedStageOffersNoStartEvenWhenTheSongListCannotBeMade) {
    // Declared before the session so that it is destroyed after it: the session reads from this
    // folder as long as it lives.
    WithoutSongItemAssets assets;
    ui_test::GameSession game(assets.Path());
    game.ReachTitle();
    auto* start = dynamic_cast<UIPopupStageStart*>(game.UI().AddUIPopup("UIPopupStageStart"));
    ASSERT_NE(start, nullptr);
    start->SetStage(4, 4, 4);
    // One error in all, not one for each song. The checks after it cover what must hold although
    // the list could not be built: the lock, the buttons, the items and the state text.
    EXPECT_EQ(game.Log().Count(engine::LogLevel::Error, "song_item Not Exist!!!"), 1u);
    EXPECT_TRUE(start->Locked());
    EXPECT_FALSE(start->FindControl("Btn_start")->ActiveSelf());
    EXPECT_EQ(start->FindControl("Btn_close")->LocalPosition().x, 0.0f);
    EXPECT_EQ(start->ItemIDX(0), 1) << "the items are still filled";
    EXPECT_EQ(start->FindControl<engine::Text>("txt_state")->GetText(), String(STRING_DEFINE::STRING_14));
    game.UI().CloseAllPopup();
}

TEST_F(StageLoopTest, TheSongListHoldsTheSongsUpToTheUserLevel) {
    struct Case {
        int level;
        std::vector<std::uint32_t> songs;
    };
    // Levels 4 and 5 stand on either side of song 4's unlocking: it is missing at 4 and listed at
    // 5, so a comparison that is off by one level fails here.
    const Case cases[] = {{1, {1, 2}},
                          {4, {1, 2, 3}},
                          {5, {1, 2, 3, 4}},
                          {29, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
                          {55, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Game().SetUserLevel(c.level);
        UIPopupStageStart* start = OpenStageStart(1);
        ASSERT_NE(start, nullptr);
        EXPECT_EQ(start->ListedSongs(), c.songs);
        // The ids the popup reports and the entries really made in the list are separate things,
        // and they have to agree.
        EXPECT_EQ(ListChildren(*start), c.songs.size());
        game.UI().CloseAllPopup();
    }
}

TEST_F(StageLoopTest, ChoosingASongShowsItsLanesAndMaximumScoreAndGoesIntoThePlay) {
    // Level 5 lists songs 1 to 4, so the entry at position 3, counted from 0, is song 4. A lower
    // level would leave no such entry to click.
    Game().SetUserLevel(5);
    UIPopupStageStart* start = OpenStageStart(1);
    ASSERT_NE(start, nullptr);
    Press(*start, "btn_song");
    EXPECT_TRUE(Shown(*start, "scroll_song"));
    engine::Node* content = start->FindControl<engine::ScrollView>("scroll_song")->Content();
    ASSERT_GE(content->ChildCount(), 4u);
    content->Child(3).GetComponent<engine::Button>()->Click();
    game.Frames(1);
    const auto* song = Framework::Table::TableHelper::GetSongTable(4);
    EXPECT_FALSE(Shown(*start, "scroll_song"));
    EXPECT_EQ(start->ChoiceSongIDX(), 4u);
    EXPECT_EQ(start->ChoiceLineIDX(), song->m_dwLine);
    // The song's lane value is an index, not a number of lanes: 0, 1 and 2 stand for 2, 4 and 6
    // lanes. A value of 1 therefore picks the four-lane score here and group_line_2 below.
    const std::uint32_t maxScores[] = {song->m_dwMaxScore2Line, song->m_dwMaxScore4Line,
                                       song->m_dwMaxScore6Line};
    EXPECT_EQ(Label(*start, "txt_state"), "Max score: " + std::to_string(maxScores[song->m_dwLine]));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Shown(*start, "group_line_" + std::to_string(i + 1)),
                  i == static_cast<int>(song->m_dwLine));
    // Like the lane groups, the difficulty marks are numbered from 1 in their names but from 0 in
    // the table, and exactly the matching one may show.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Shown(*start, "difficulty_" + std::to_string(i + 1)),
                  i == static_cast<int>(song->m_dwDifficult));
    // Start hands the choices over to the game's play state; the checks below read them from there
    // and no longer from the popup.
    Press(*start, "Btn_start");
    EXPECT_EQ(Game().CurrentSongIDX(), 4u);
    EXPECT_EQ(Game().Play().CurrentSelectLine(), song->m_dwLine);
    EXPECT_EQ(Game().Play().CurrentStage(), 1);
    EXPECT_EQ(Game().Play().CurrentUnitIDX(), 1u);
}

TEST_F(StageLoopTest, ItemsAreUsedUpOnlyAtStartAndOnlyWhenOwned) {
    // One of item 1 and two of item 4 are owned, and item 3 is left at none. Control names count
    // the slots from 1 and the popup's methods from 0, so btn_item_3 is ItemChecked(2), which
    // holds item 4.
    Game().AddItem(1, 1);
    Game().AddItem(4, 2);
    UIPopupStageStart* start = OpenStageStart(1);
    ASSERT_NE(start, nullptr);
    ASSERT_EQ((std::vector<int>{start->ItemIDX(0), start->ItemIDX(1), start->ItemIDX(2)}),
              (std::vector<int>{1, 3, 4}))
        << "the in-play item 2 is not listed";
    EXPECT_EQ(Label(*start, "txt_count_2"), "0");
    EXPECT_EQ(Label(*start, "txt_count_3"), "2");
    // Cleared so that the empty list below shows that the refused press did not even cause a
    // click.
    game.Calls().clear();
    Press(*start, "btn_item_2");
    EXPECT_FALSE(start->ItemChecked(1)) << "an item with none owned cannot be chosen";
    EXPECT_TRUE(game.Calls().empty());
    Press(*start, "btn_item_1");
    Press(*start, "btn_item_1");
    EXPECT_TRUE(start->ItemChecked(0)) << "the second press came within the click delay";
    EXPECT_TRUE(Shown(*start, "img_item_check_1"));
    // Lets the click delay of the presses above run out, so that the next press counts.
    game.Frames(15);
    Press(*start, "btn_item_3");
    EXPECT_TRUE(start->ItemChecked(2));
    EXPECT_EQ(Game().GetItemCount(1), 1) << "nothing is used before start";
    // Start is pressed twice to show that the second press neither uses the items again nor opens
    // another quiz: item 1 goes from 1 to 0 and item 4 from 2 to 1.
    Press(*start, "Btn_start");
    Press(*start, "Btn_start");
    EXPECT_EQ(Game().Play().ListItem(), (std::vector<int>{1, 4}));
    // The counts are read after loading again, so they show what was stored and not just what was
    // held in memory.
    Game().LoadData();
    EXPECT_EQ(Game().GetItemCount(1), 0);
    EXPECT_EQ(Game().GetItemCount(4), 1) << "one of each, once";
    EXPECT_EQ(game.UI().GetPopupCount(), 2) << "the quiz over the stage start popup";
}

TEST_F(StageLoopTest, ClosingUsesNothingAndTheRewardedVideoIsAskedForThisPopup) {
    Game().AddItem(1, 1);
    UIPopupStageStart* start = OpenStageStart(1);
    ASSERT_NE(start, nullptr);
    Press(*start, "btn_item_1");
    game.Frames(15);
    game.Calls().clear();
    Press(*start, "btn_ADReward");
    // The request carries the popup's own UIID, which is how the reward is tied to this popup.
    EXPECT_EQ(game.Calls(),
              (std::vector<std::string>{"click", "rewarded video for Framework.UI.UIPopupStageStart"}));
    game.Frames(15);
    Press(*start, "Btn_close");
    EXPECT_FALSE(OpenAfter(1));
    // The item was chosen before closing, yet its count is unchanged: a choice alone costs
    // nothing.
    EXPECT_EQ(Game().GetItemCount(1), 1);
    EXPECT_TRUE(Game().DoTutorial("StageStart"));
}

TEST_F(StageLoopTest, TheLastElementHasNoFollowingElementAndNoExplanations) {
    // With every stage completed, stage 117 is open, so the start button can be expected at the
    // end although the data about a following element is missing.
    Game().SetCompleteStage(kLastStage);
    // Stage 117 of these assets presents element 118, after which no element follows.
    UIPopupStageStart* start = OpenStageStart(kLastStage - 1);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(Label(*start, "txt_nuklet_number"), "118");
    EXPECT_EQ(Label(*start, "txt_nuklet_name_2"), "");
    EXPECT_EQ(Label(*start, "txt_nuklet_number_2"), "");
    for (int i = 1; i <= 10; ++i) EXPECT_FALSE(Shown(*start, "property2_2_" + std::to_string(i)));
    for (const char* label : {"txt_explain_1", "txt_explain_2", "txt_explain_3", "txt_explain2_1",
                              "txt_explain2_2", "txt_explain2_3"})
        EXPECT_EQ(Label(*start, label), "") << label;
    EXPECT_FALSE(Shown(*start, "nuklet_2"));
    EXPECT_TRUE(Shown(*start, "Btn_start"));
}

// Gives stage 1 two elements. The LineNum column sets how many element slots the popup shows.
class TwoElementAssets : public EdgeStageAssets {
public:
    TwoElementAssets() {
        // Reads the table back from the copy rather than from the original assets, so the rows the
        // base class changed are kept when the file is written again.
        std::ifstream file(Path() / "Table" / "StageTable.xml");
        std::stringstream text;
        text << file.rdbuf();
        Write("Table/StageTable.xml", WithCell(text.str(), 1, "LineNum", "2"));
    }
};

TEST(StageStartElementSlots, AStageOfTwoElementsShowsBothSlots) {
    TwoElementAssets assets;
    ui_test::GameSession game(assets.Path());
    game.ReachTitle();
    auto* start = dynamic_cast<UIPopupStageStart*>(game.UI().AddUIPopup("UIPopupStageStart"));
    ASSERT_NE(start, nullptr);
    start->SetStage(1, 1, 1);
    EXPECT_TRUE(start->FindControl("nuklet_1")->ActiveSelf());
    EXPECT_TRUE(start->FindControl("nuklet_2")->ActiveSelf());
    game.UI().CloseAllPopup();
}

TEST_F(StageLoopTest, NothingHappensWithoutAnElementOrAStage) {
    // The first pair has a stage but no element; the other two have an element but a stage of 0 or
    // below.
    for (auto [stage, select] : {std::pair{1, 0u}, std::pair{0, 1u}, std::pair{-3, 1u}}) {
        auto* start = dynamic_cast<UIPopupStageStart*>(game.UI().AddUIPopup("UIPopupStageStart"));
        ASSERT_NE(start, nullptr);
        start->SetStage(stage, 1, select);
        // For stage 0 this value would be the same if the call had been accepted, so in that case
        // the empty song list is the real evidence.
        EXPECT_EQ(start->ChoiceStage(), 0);
        EXPECT_TRUE(start->ListedSongs().empty());
        game.UI().CloseAllPopup();
    }
}

}  // namespace
}  // namespace stage_test
