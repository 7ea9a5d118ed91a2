// The UI manager and the UI and popup bases on the real main loop: popups and their ids, the
// control registry, fades and scene switches, the back key and sounds through the options.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/key.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progress/game_mgr.h"
#include "stage/ui_stage.h"
#include "tests/ui/game_session.h"
#include "tests/ui/probe_popups.h"
#include "ui/ui_ci.h"
#include "ui/ui_intro.h"
#include "ui/ui_popup_base.h"

namespace ui_test {
namespace {

using Framework::DEFINE::eOption;
using Framework::UI::UIPopupBase;

// Each test starts on the title screen with no popup open. Closing all popups afterwards puts the
// shared id counter back to 10, which the ids expected in the tests depend on.
class PopupTest : public ::testing::Test {
protected:
    void SetUp() override { game.ReachTitle(); }
    // The popup id counter is shared by every popup of the process.
    void TearDown() override { game.UI().CloseAllPopup(); }
    UIPopupBase* Open(const char* name = "UIPopupProbe") { return game.UI().AddUIPopup(name); }
    // Works only for a popup that has a registered "Canvas"; FindControl gives null for
    // UIPopupBare, and the result is dereferenced here.
    static int SortingOrderOf(const UIPopupBase& popup) {
        return popup.FindControl<engine::Canvas>("Canvas")->SortingOrder();
    }

    // Must stay above game, which is constructed from its path. The copy of the assets then also
    // outlives the session that reads it.
    ProbeAssets assets;
    GameSession game{assets.Path(), RegisterProbePopups};
};

TEST_F(PopupTest, IdsRunFromTenAndGoBackToTenWhenTheLastPopupCloses) {
    struct Step {
        const char* action;  // "open" or "close"
        int id;              // the opened popup's id and sorting order
        int next;            // the counter afterwards
        int open;            // popups open afterwards
    };
    // Closing popup 11 leaves the counter at 12, so the next popup gets 12 and not 11 again. Only
    // the close that empties the stack sets it back to 10. For "close" steps the id is unused
    // apart from the trace.
    const Step steps[] = {{"open", 10, 11, 1}, {"open", 11, 12, 2}, {"close", 0, 12, 1},
                          {"open", 12, 13, 2}, {"close", 0, 13, 1}, {"close", 0, 10, 0}};
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.action) + " " + std::to_string(step.id));
        if (std::string(step.action) == "open") {
            UIPopupBase* popup = Open();
            ASSERT_NE(popup, nullptr);
            EXPECT_EQ(popup->PopupID, step.id);
            EXPECT_EQ(SortingOrderOf(*popup), step.id);
            EXPECT_EQ(game.UI().FindUIPopup("Framework.UI.UIPopupProbe"), popup) << "the top one";
        } else {
            // Called directly, the close takes effect at once: the counts below are checked
            // without running a frame.
            game.UI().ClosePopup();
        }
        EXPECT_EQ(UIPopupBase::NextPopupID(), step.next);
        EXPECT_EQ(game.UI().GetPopupCount(), step.open);
    }
    game.UI().ClosePopup();  // none open: nothing happens
    EXPECT_EQ(game.UI().GetPopupCount(), 0);
}

TEST_F(PopupTest, TheCounterWrapsAfterOneHundredAndAPopupWithoutCanvasTakesNoId) {
    // Ids 10 to 100 make 91 popups, all left open. The counter then goes to 10 and not to 101, so
    // the next popup shares id 10 with the first one: ids are not unique once this many are open.
    for (int id = 10; id <= 100; ++id) ASSERT_EQ(Open()->PopupID, id);
    EXPECT_EQ(UIPopupBase::NextPopupID(), 10) << "after 91 popups";
    EXPECT_EQ(Open()->PopupID, 10);
    UIPopupBase* bare = Open("UIPopupBare");
    ASSERT_NE(bare, nullptr);
    // The popup opens, but its id stays 0 because there is no canvas to give a sorting order. The
    // counter remains at 11, where the popup before it left it.
    EXPECT_EQ(bare->PopupID, 0);
    EXPECT_EQ(UIPopupBase::NextPopupID(), 11);
    game.UI().CloseAllPopup();
    EXPECT_EQ(game.UI().GetPopupCount(), 0);
    EXPECT_EQ(UIPopupBase::NextPopupID(), 10);
}

TEST_F(PopupTest, OpeningByNameFailsWithoutANameAClassOrATemplate) {
    struct Case {
        const char* name;
        const char* logged;  // null: nothing logged
    };
    // An empty name is refused silently, an unregistered class is reported as a null type, and a
    // registered class without a template fails in its initialisation. None of them may leave a
    // popup behind or use up an id.
    const Case cases[] = {{"", nullptr},
                          {"UIPopupNowhere", "UIPopupNowhere type is null"},
                          {"UIPopupLost", "UIPopupBase Init fail!!"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reaching the title and the earlier cases write to the same log, so it is emptied before
        // each attempt.
        game.Log().Clear();
        EXPECT_EQ(Open(c.name), nullptr);
        if (c.logged) {
            EXPECT_EQ(game.Log().Count(engine::LogLevel::Error, c.logged), 1u);
        } else {
            EXPECT_TRUE(game.Log().Lines().empty());
        }
        EXPECT_EQ(game.UI().GetPopupCount(), 0);
        EXPECT_EQ(UIPopupBase::NextPopupID(), 10);
    }
}

TEST_F(PopupTest, APopupCarriedByItsTemplateIsEnteredAndStackedWithoutLoadingATemplate) {
    // This overload takes a template path and expects the popup component on the instantiated
    // template, so the popup's own node is the template's root. A popup opened by name keeps its
    // template apart, under UIROOT().
    auto* carried = game.UI().AddUIPopup<UIPopupProbe>("Prefabs/UI/Popup/ProbeCarrier");
    ASSERT_NE(carried, nullptr);
    EXPECT_EQ(carried->GetNode().Name(), "ProbeCarrier");
    EXPECT_EQ(game.UI().GetPopupCount(), 1);
    EXPECT_EQ(carried->UIROOT(), nullptr) << "it is not initialised, so it indexes nothing";
    EXPECT_EQ(carried->PopupID, 0) << "and finds no canvas to take an id for";
    EXPECT_EQ(game.UI().AddUIPopup<UIPopupProbe>("Prefabs/UI/Popup/UIPopupBare"), nullptr)
        << "no popup on it";
    EXPECT_EQ(game.UI().AddUIPopup<UIPopupProbe>("Prefabs/UI/Popup/Nowhere"), nullptr);
    EXPECT_EQ(game.UI().GetPopupCount(), 1);
}

TEST_F(PopupTest, OpeningByClassOpensThePopupOfThatName) {
    // The name is the class's kTypeName without "Framework.UI.", worked out at compile time.
    // UIPopupLost declares its own kTypeName, so it looks for its own template and not for the one
    // of its base class.
    static_assert(Framework::UI::PopupName<UIPopupProbe>() == "UIPopupProbe");
    UIPopupProbe* popup = game.UI().AddUIPopup<UIPopupProbe>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(game.UI().FindUIPopup("Framework.UI.UIPopupProbe"), popup);
    EXPECT_EQ(popup->PopupID, 10) << "initialised and entered like a popup opened by name";
    EXPECT_EQ(game.UI().AddUIPopup<UIPopupLost>(), nullptr) << "a class whose template is missing";
    EXPECT_EQ(game.UI().GetPopupCount(), 1);
}

TEST_F(PopupTest, APopupClosingItselfStaysForTheRestOfTheFrameOfThePress) {
    UIPopupBase* popup = Open();
    ASSERT_NE(popup, nullptr);
    // Handles turn false once their object is destroyed, whereas the raw popup pointer would
    // dangle after the frame below. The component and its template are watched separately because
    // both have to go.
    engine::Handle<UIPopupBase> handle(popup);
    engine::Handle<engine::Node> popupTemplate(popup->UIROOT());
    // The template spells the name "Btn_close", so the lookup ignores case. The click only starts
    // ClosePopupRoutine, which is why the popup is still counted right after it.
    popup->FindControl<engine::Button>("btn_close")->Click();
    EXPECT_EQ(game.UI().GetPopupCount(), 1) << "closed one frame later";
    game.Frames(1);
    EXPECT_EQ(game.UI().GetPopupCount(), 0);
    EXPECT_FALSE(handle) << "the popup's component is destroyed";
    EXPECT_FALSE(popupTemplate) << "and its template";
    EXPECT_EQ(UIPopupBase::NextPopupID(), 10);
}

TEST_F(PopupTest, AMessageGoesToTheParentAndWithoutOneNowhere) {
    UIPopupBase* parent = Open();
    UIPopupBase* child = Open();
    // The parent receives the message, while the call UI only supplies the sender id passed along
    // with it. Neither popup has a parent before this line, and the first one never gets one.
    child->SetParentUI(parent);
    child->SetCallUI(game.UI().CurrentUI());
    game.Log().Clear();
    child->SendToMessage(5, child->CallUI()->UIID(), 7);
    parent->SendToMessage(6, "", 0);
    EXPECT_EQ(game.Log().Count("UIPopupProbe 10 received 5 from Framework.UI.UIIntro with 7"), 1u);
    // Count matches part of a line, so this covers every message received by any probe. One in
    // total means that the parent's own message reached nobody.
    EXPECT_EQ(game.Log().Count("received"), 1u);
}

TEST_F(PopupTest, TheRegistryHoldsTheFirstLeafOfANameUnlessANodeWithChildrenTakesIt) {
    UIPopupBase* popup = Open();
    ASSERT_NE(popup, nullptr);
    struct Case {
        const char* name;
        engine::Color color;  // of the registered node's image
    };
    // "Image" stays red because the blue one in box_a is a leaf and the name is already taken.
    // "panel" starts as the green leaf and goes to the yellow node in box_b, which has a child.
    // The alpha of "dim" is hex 80, so 128 / 255.
    const Case images[] = {
        {"Image", {1, 0, 0, 1}}, {"panel", {1, 1, 0, 1}}, {"dim", {0, 0, 0, 128.0f / 255.0f}}};
    for (const Case& c : images) {
        SCOPED_TRACE(c.name);
        auto* image = popup->FindControl<engine::Image>(c.name);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->GetColor(), c.color);
    }
    EXPECT_EQ(popup->FindControl<engine::Text>("Label")->GetText(), "from b")
        << "the last inner node is walked first";
    EXPECT_EQ(popup->FindControl("UIPopupProbe"), popup->UIROOT()) << "the root is registered too";
    EXPECT_NE(popup->FindControl("txt_panel"), nullptr);
    EXPECT_EQ(popup->FindControl("txt_nothing"), nullptr);
    EXPECT_EQ(popup->FindControl<engine::Text>("Image"), nullptr) << "no such component on it";

    // The control operations act on registered nodes and skip missing names.
    EXPECT_TRUE(popup->UIObjectOnOff("dim", false));
    EXPECT_FALSE(popup->FindControl("dim")->ActiveSelf());
    EXPECT_FALSE(popup->UIObjectOnOff("txt_nothing", true));
    popup->ActiveControl("dim", true);
    EXPECT_TRUE(popup->FindControl("dim")->ActiveSelf());
    // Only the registry entry goes; the node stays in the tree, so the second walk below can find
    // it again.
    popup->RemoveControl("dim");
    EXPECT_EQ(popup->FindControl("dim"), nullptr);
    EXPECT_TRUE(popup->InitUIControls(popup->UIROOT()));
    EXPECT_NE(popup->FindControl("dim"), nullptr) << "a second walk adds it again";
}

TEST(UIScreens, TheCurrentScreenIsFoundByClassAndByIdAndItsDepthCountsUp) {
    GameSession game;
    game.ReachTitle();
    UIMgr& ui = game.UI();
    EXPECT_NE(ui.CurrentUI<Framework::UI::UIIntro>(), nullptr);
    EXPECT_EQ(ui.CurrentUI<Framework::UI::UIStage>(), nullptr) << "the current screen is of another class";
    EXPECT_EQ(ui.GetCurrentSceneUI(), ui.CurrentUI());
    EXPECT_EQ(ui.FindUI("Framework.UI.UICI"), ui.FindUI(SceneID::CI));
    EXPECT_EQ(ui.FindUI("Framework.UI.UIGame"), ui.FindUI(SceneID::GAME));
    // Two null results would also compare equal above, so this shows that the lookups of the game
    // screen really find one.
    EXPECT_NE(ui.FindUI(SceneID::GAME), nullptr);
    EXPECT_EQ(ui.CurrentUI()->GetSceneID(), SceneID::INTRO);
    // LASTDEPTH() changes what it returns: each call moves the depth up by one, so even a call
    // made just to look at it uses up a value.
    EXPECT_EQ(ui.CurrentUI()->LASTDEPTH(), 1);
    EXPECT_EQ(ui.CurrentUI()->LASTDEPTH(), 2);
    EXPECT_EQ(ui.CurrentUI()->UIROOT()->Parent(), &ui.GetNode());
}

// The fade image's opacity over the frames of a fade.
std::vector<float> FadeOpacities(GameSession& game, int frames) {
    std::vector<float> opacities;
    for (int i = 0; i < frames; ++i) {
        game.Frames(1);
        const engine::Node* fade = game.UI().FadeObject();
        // -1 marks a layer that is switched off, which an opacity of 0 could not express: a
        // finished fade-in is clear but still on. Entry i is taken after i + 1 frames.
        opacities.push_back(fade->ActiveSelf() ? game.UI().FadeImage()->GetColor().a : -1.0f);
    }
    return opacities;
}

TEST(UIFades, ASwitchWaitsATenthFadesToBlackInTwoSecondsThenShowsTheNewScreenAtOnce) {
    GameSession game;
    game.ReachTitle();
    game.UI().GotoStage();
    // The figures follow from 60 frames a second: 6 frames of delay, then 120 of fading. Entry 6
    // is the first step, 1/120; entry 65 is 60/120, or 0.5; entry 124 is 119/120. The 130 frames
    // leave a few for the switch itself.
    const std::vector<float> opacity = FadeOpacities(game, 130);
    EXPECT_EQ(opacity[4], -1.0f) << "the layer is off during the delay";
    EXPECT_NEAR(opacity[6], 1.0f / 120.0f, 0.01f);
    EXPECT_NEAR(opacity[65], 0.5f, 0.02f);
    EXPECT_NEAR(opacity[124], 1.0f, 0.02f);
    EXPECT_EQ(game.Scenes().CurrentSceneID(), SceneID::STAGE);
    EXPECT_EQ(opacity.back(), -1.0f) << "off again once the map is there";
    EXPECT_EQ(game.UI().GetPopupCount(), 0);
}

TEST(UIFades, AFadeInStartsBlackAndClearsOverItsTimeAndStaysOn) {
    GameSession game;
    game.ReachTitle();
    game.UI().FadeInOut(true, 0.0f, 0.5f);  // no delay, half a second
    // Half a second is 30 frames. Entry 0 is already one step in, 29/30 or about 0.97, and entry
    // 15 is 14/30 or about 0.47, hence the tolerances. By entry 35 the fade is over and must be
    // exactly 0, not below it.
    const std::vector<float> opacity = FadeOpacities(game, 40);
    EXPECT_NEAR(opacity[0], 1.0f, 0.04f);
    EXPECT_NEAR(opacity[15], 0.5f, 0.05f);
    EXPECT_EQ(opacity[35], 0.0f);
    EXPECT_TRUE(game.UI().FadeObject()->ActiveSelf()) << "left on, and clear";
    EXPECT_EQ(game.Scenes().CurrentSceneID(), SceneID::INTRO);
}

TEST(UIScreens, TheBackKeyOnlyLogsOnTheLogoAndTheTitle) {
    GameSession game;
    // The order matters: a new session is still on the logo, and ReachTitle moves on to the title
    // for the second pass.
    for (SceneID screen : {SceneID::CI, SceneID::INTRO}) {
        SCOPED_TRACE(std::string(Framework::Scene::SceneIDString(screen)));
        if (screen == SceneID::INTRO) game.ReachTitle();
        game.Frames(10);
        // Cleared after the waiting frames, so the count covers only what the key press logs.
        game.Log().Clear();
        game.PressKey(engine::Key::Escape);
        EXPECT_EQ(game.Log().Count(engine::LogLevel::Info, "BACK!!"), 1u);
        EXPECT_EQ(game.Scenes().CurrentSceneID(), screen);
    }
}

TEST(UISounds, TheOptionsDecideWhatPlays) {
    struct Case {
        bool music;
        bool effects;
        std::vector<std::string> calls;
    };
    // Clicks and effects follow the effects option and music follows the music option,
    // independently of each other. Calls are listed in the order they are made. The last word,
    // "once" or "loop", is the play mode and not part of the clip's name.
    const Case cases[] = {
        {true,
         true,
         {"click", "effect Sound/backsound/soundFX/quiz_O once", "music Sound/backsound/Main loop"}},
        {true, false, {"music Sound/backsound/Main loop"}},
        {false, true, {"click", "effect Sound/backsound/soundFX/quiz_O once"}},
        {false, false, {}},
    };
    GameSession game;
    game.ReachTitle();
    Framework::UI::UIBase& title = *game.UI().CurrentUI();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.music) + std::to_string(c.effects));
        Framework::GameMgr::Instance().SetOption(eOption::OPTION_SOUND, c.music);
        Framework::GameMgr::Instance().SetOption(eOption::OPTION_SOUND_EFF, c.effects);
        // Emptied after the options are set, so that only the three calls below are compared.
        game.Calls().clear();
        title.PlayClickSound();
        title.SoundPlay("Sound/backsound/soundFX/quiz_O", true, false);
        title.SoundPlay("Sound/backsound/Main", false, true);
        EXPECT_EQ(game.Calls(), c.calls);
    }
    // The last case left effects off, and then silence would prove nothing. With them on, it is
    // the missing clip that keeps the call from playing, and the log has to name it.
    Framework::GameMgr::Instance().SetOption(eOption::OPTION_SOUND_EFF, true);
    game.Log().Clear();
    game.Calls().clear();
    title.SoundPlay("Sound/backsound/none", true, false);
    EXPECT_TRUE(game.Calls().empty());
    EXPECT_EQ(game.Log().Count("FAILED GetAudioClip : Sound/backsound/none"), 1u);
}

}  // namespace
}  // namespace ui_test
