// The scene flow on the real main loop: logo, title, stage map, and the transition order between.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "scenes/scene_mgr.h"
#include "stage/ui_stage.h"
#include "tests/ui/game_session.h"
#include "tests/ui/probe_popups.h"
#include "ui/ui_intro.h"
#include "ui/ui_mgr.h"
#include "ui/ui_popup_base.h"

namespace ui_test {
namespace {

using Framework::UI::UIIntro;
using Framework::UI::UIPopupBase;
using Framework::UI::UIStage;

// A scene switch takes 0.1 s of delay and 2.0 s of fade: 126 frames at 60 a second, give or take
// the frame in which the delay ends and the rounding of the fade's steps.
constexpr int kSwitchFramesMin = 125;
constexpr int kSwitchFramesMax = 129;

TEST(SceneFlow, TheLogoLeadsToTheTitleAndItsStartButtonToTheStageMap) {
    GameSession game;
    EXPECT_EQ(game.Scenes().CurrentSceneID(), SceneID::CI) << "the logo is the first scene";
    EXPECT_NE(game.World().FindNode("UICI"), nullptr);

    const int logoFrames = game.FramesUntilScene(SceneID::INTRO);
    // At 60 frames a second the extra 0.1 s is six frames, so the logo may take from 131 to 137
    // frames in all.
    EXPECT_GE(logoFrames, kSwitchFramesMin + 6) << "0.1 s before the movie, then the switch";
    EXPECT_LE(logoFrames, kSwitchFramesMax + 8);
    EXPECT_TRUE(game.UI().NeedIntro());
    EXPECT_EQ(game.Log().Count("UICI logo movie"), 0u) << "the logo movie plays";
    EXPECT_EQ(game.World().FindNode("UICI"), nullptr) << "the logo's template goes with its scene";
    EXPECT_FALSE(game.UI().FadeObject()->ActiveSelf()) << "the title shows at once";
    auto* title = game.UI().CurrentUI<UIIntro>();
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->FindControl("Step_1")->ActiveSelf());
    EXPECT_EQ(game.Calls(), (std::vector<std::string>{"banner for Framework.UI.UIIntro",
                                                      "music Sound/backsound/soundFX/intro_start loop"}));
    // Calls() is compared as a whole list, so what reaching the title recorded is dropped here. It
    // is not cleared again after the tap, which is why "click" still heads the list checked on the
    // stage map.
    game.Calls().clear();
    game.Log().Clear();

    game.Tap({0.0f, -196.0f});  // the start button
    EXPECT_EQ(game.Calls(), std::vector<std::string>{"click"});
    const int switchFrames = game.FramesUntilScene(SceneID::STAGE);
    // The tap uses up one frame before the counting starts, so a result of 125 stands for 126
    // frames since the press.
    EXPECT_GE(switchFrames + 1, kSwitchFramesMin) << "counted from the frame of the press";
    EXPECT_LE(switchFrames + 1, kSwitchFramesMax);

    auto* stage = game.UI().CurrentUI<UIStage>();
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->UIROOT()->Name(), "UIStage");
    EXPECT_EQ(stage->UIROOT()->Parent(), &game.UI().GetNode());
    EXPECT_EQ(stage->FindControl<engine::Text>("txt_stagetitle")->GetText(), "Choose an element to play");
    EXPECT_FALSE(game.UI().FadeObject()->ActiveSelf());
    EXPECT_EQ(game.Calls(),
              (std::vector<std::string>{"click", "stop music", "music Sound/backsound/Main loop"}))
        << "the title stops its music as it goes; the map starts its own";
    // The lines are taken from the one naming the scene being left. The title has to be left and
    // unloaded before the map's template loads, and OK comes only after the new scene and its
    // screen have been entered.
    EXPECT_TRUE(InOrder(
        game.LinesFrom("SceneMgr = Framework.Scene.IntroScene"),
        {"SceneMgr = OnLeave Framework.Scene.IntroScene", "SceneMgr = OnUnLoad Framework.Scene.IntroScene",
         "LoadUI : Prefabs/UI/UIStage", "STAGE Scene UI Load", "SceneMgr _CurrentScene OnEnter = STAGE",
         "OnEnter : Framework.UI.UIStage", "SceneMgr TransitionScene OK = STAGE"}));
    game.Frames(1);
    EXPECT_EQ(game.World().FindNode("UIIntro"), nullptr);
}

// Each press brings its own switch to the same scene. The first loads the map; the second finds it
// already current, logs that and loads nothing.
TEST(SceneFlow, PressingStartTwiceDuringTheFadeEntersTheStageMapOnce) {
    GameSession game;
    game.ReachTitle();
    auto* start = game.UI().CurrentUI()->FindControl<engine::Button>("btn_start");
    start->Click();
    game.Frames(30);
    start->Click();
    ASSERT_GT(game.FramesUntilScene(SceneID::STAGE), 0);
    // The second press came 30 frames after the first, so its switch falls due about 30 frames
    // after the map appears. Forty frames cover it, and the counts below are read when both
    // requests are over.
    game.Frames(40);
    EXPECT_EQ(game.Log().Count("LoadUI : Prefabs/UI/UIStage"), 1u);
    EXPECT_EQ(game.Log().Count("already set"), 1u) << "the second switch finds the map current";
    EXPECT_FALSE(game.UI().FadeObject()->ActiveSelf());
}

TEST(SceneTransition, ALeaveClosesThePopupsTopFirstBeforeTheScreenGoesAndTheNewOneComes) {
    ProbeAssets assets;
    // The assets are declared before the session so that they are destroyed after it: the session
    // is given their path and must not outlive the folder.
    GameSession game(assets.Path(), RegisterProbePopups);
    game.ReachTitle();
    // Unlike a raw pointer, a handle can still be asked once its node is destroyed. It then
    // converts to false, which the last check relies on.
    engine::Handle<engine::Node> titleTemplate(game.UI().CurrentUI()->UIROOT());
    // The popups get the ids 10, 11 and 12 in the order they open, so closing from the top must
    // terminate 12 first and 10 last.
    for (int i = 0; i < 3; ++i) ASSERT_NE(game.UI().AddUIPopup("UIPopupProbe"), nullptr);
    game.Log().Clear();

    ASSERT_TRUE(game.Scenes().SetScene(SceneID::STAGE, true));
    EXPECT_EQ(game.Scenes().CurrentSceneID(), SceneID::STAGE) << "a forced switch happens inside the call";
    EXPECT_TRUE(
        InOrder(game.LinesFrom(""),
                {"SceneMgr = Framework.Scene.IntroScene", "SceneMgr = OnLeave Framework.Scene.IntroScene",
                 "SceneMgr = OnUnLoad Framework.Scene.IntroScene", "UIPopupProbe terminate 12",
                 "UIPopupProbe terminate 11", "UIPopupProbe terminate 10", "LoadUI : Prefabs/UI/UIStage",
                 "SceneMgr _CurrentScene OnEnter = STAGE", "SceneMgr TransitionScene OK = STAGE"}));
    EXPECT_EQ(game.UI().GetPopupCount(), 0);
    EXPECT_EQ(UIPopupBase::NextPopupID(), 10);
    // The scene just left stays known as the previous one although its screen is unloaded;
    // RestoreScene needs it to have somewhere to go back to.
    EXPECT_EQ(game.Scenes().PrevScene()->GetSceneID(), SceneID::INTRO);
    EXPECT_EQ(game.Scenes().NextScene(), nullptr);
    game.Frames(1);
    EXPECT_FALSE(titleTemplate) << "the old screen's template is destroyed";
}

// What a request does, from the title screen.
TEST(SceneRequests, EachRequestTransitionsWhenAndOnlyWhenItShould) {
    struct Case {
        const char* what;
        void (*request)(SceneMgr& scenes);
        // The current id when the request returns, then the id one frame later. The two differ
        // only for the unforced switch, which waits for the tick.
        SceneID inTheCall;
        SceneID afterAFrame;
        const char* logged;  // a line the request logs, if any
    };
    const Case cases[] = {
        {"unforced: at the next frame tick",
         [](SceneMgr& s) { EXPECT_TRUE(s.SetScene(SceneID::STAGE, false)); }, SceneID::INTRO, SceneID::STAGE,
         nullptr},
        {"forced: inside the call", [](SceneMgr& s) { EXPECT_TRUE(s.SetScene(SceneID::STAGE, true)); },
         SceneID::STAGE, SceneID::STAGE, nullptr},
        {"the current scene: nothing reloads",
         [](SceneMgr& s) { EXPECT_TRUE(s.SetScene(SceneID::INTRO, true)); }, SceneID::INTRO, SceneID::INTRO,
         "SceneMgr - SetScene() Scene : Framework.Scene.IntroScenealready set"},
        {"an id without a scene", [](SceneMgr& s) { EXPECT_FALSE(s.SetScene(SceneID::SCENE_MAX, true)); },
         SceneID::INTRO, SceneID::INTRO, "SceneMgr - Couldn't found next Scene"},
        {"back to the previous scene", [](SceneMgr& s) { EXPECT_TRUE(s.RestoreScene()); }, SceneID::CI,
         SceneID::CI, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameSession game;
        game.ReachTitle();
        engine::Handle<engine::Node> titleTemplate(game.UI().CurrentUI()->UIROOT());
        game.Log().Clear();
        c.request(game.Scenes());
        EXPECT_EQ(game.Scenes().CurrentSceneID(), c.inTheCall);
        game.Frames(1);
        EXPECT_EQ(game.Scenes().CurrentSceneID(), c.afterAFrame);
        EXPECT_NE(game.Scenes().CurrentScene(), nullptr);
        if (c.logged) {
            EXPECT_EQ(game.Log().Count(c.logged), 1u);
        }
        // Two rows end on the title: the request for the current scene and the id without a scene.
        // Both must leave the old template alive and load nothing.
        if (c.afterAFrame == SceneID::INTRO) {
            EXPECT_TRUE(titleTemplate) << "the title was not reloaded";
            EXPECT_EQ(game.Log().Count("LoadUI"), 0u);
        }
    }
}

TEST(SceneRequests, UntilAScreenHasLoadedEveryRequestTransitionsAtOnce) {
    AssetsCopy assets;
    // The template has to be gone before the session is built, because building it already starts
    // the logo scene and logs the load error checked below.
    assets.Remove("Prefabs/UI/UICI.xml");
    GameSession game(assets.Path());
    EXPECT_EQ(game.Log().Count(engine::LogLevel::Error, "CI Scene UI Load fail!!"), 1u);
    EXPECT_EQ(game.Scenes().CurrentScene(), nullptr);
    EXPECT_EQ(game.Scenes().CurrentSceneID(), SceneID::NONE);

    // With a current scene this same unforced request would wait for the next frame. With none it
    // switches inside the call, so a caller cannot count on SetScene returning before the new
    // scene is entered.
    EXPECT_TRUE(game.Scenes().SetScene(SceneID::INTRO, false));
    EXPECT_EQ(game.Scenes().CurrentSceneID(), SceneID::INTRO) << "inside the call, though not forced";
    EXPECT_EQ(game.Scenes().PrevScene(), nullptr);
    EXPECT_FALSE(game.Scenes().RestoreScene()) << "no scene was current before";
}

TEST(SceneFailure, AScreenWhoseTemplateDoesNotLoadLeavesNoCurrentSceneAndNoFade) {
    AssetsCopy assets;
    assets.Remove("Prefabs/UI/UIStage.xml");
    GameSession game(assets.Path());
    game.ReachTitle();
    // Reaching the title has already logged successful transitions, so the later check compares
    // with this count and not with zero.
    const std::size_t loadsBefore = game.Log().Count("TransitionScene OK");
    game.UI().GotoStage();
    // STAGE never becomes current here, so there is no scene to wait for. The test runs a fixed
    // 131 frames, two more than the longest switch.
    game.Frames(kSwitchFramesMax + 2);
    EXPECT_EQ(game.Scenes().CurrentScene(), nullptr);
    EXPECT_EQ(game.Log().Count("TransitionScene OK"), loadsBefore) << "a failed load is not logged as OK";
    EXPECT_EQ(game.Log().Count(engine::LogLevel::Error, "SceneMgr TransitionScene failed = STAGE"), 1u);
    // After a failed load the pointer and the id disagree: CurrentScene() is null while the id
    // still says INTRO. Only the pointer tells whether a scene is running.
    EXPECT_EQ(game.Scenes().CurrentSceneID(), SceneID::INTRO) << "the id of the last scene that loaded";
    EXPECT_EQ(game.UI().CurrentUI(), nullptr);
    EXPECT_FALSE(game.UI().FadeObject()->ActiveSelf());
    EXPECT_EQ(game.Log().Count(engine::LogLevel::Error, "STAGE Scene UI Load fail!!"), 1u);
    EXPECT_EQ(game.Log().Count("LoadUI - (Prefabs/UI/UIStage) load fail!!"), 1u);
    EXPECT_EQ(game.Log().Count("TransitionScene ERRRR Framework.Scene.IntroScene"), 1u);

    // The next request compares against the old id, and still loads.
    EXPECT_TRUE(game.Scenes().SetScene(SceneID::CI, true));
    EXPECT_EQ(game.Scenes().CurrentSceneID(), SceneID::CI);
    // The map's template is still missing, so the load fails again. Only a forced call can return
    // this result, as an unforced one returns before the load is tried.
    EXPECT_FALSE(game.Scenes().SetScene(SceneID::STAGE, true)) << "a forced switch that fails says so";
}

TEST(SceneShutdown, TheCurrentSceneIsLeftAndUnloadedAndTheManagersReleased) {
    GameSession game;
    game.ReachTitle();
    game.Calls().clear();
    // Terminating the scene manager already takes the title down, stopping its music and clearing
    // the current screen. The UI manager is released after that, with no screen left in it.
    game.Scenes().Terminate();
    EXPECT_EQ(game.Calls(), std::vector<std::string>{"stop music"}) << "the title's terminate";
    EXPECT_EQ(game.UI().CurrentUI(), nullptr);
    game.UI().Terminate();
    EXPECT_EQ(game.Log().Count("Framework.Scene.SceneMgr Destroy!"), 1u);
    EXPECT_EQ(game.Log().Count("Framework.UI.UIMgr Destroy!"), 1u);
    game.Frames(1);
    EXPECT_EQ(game.World().FindNode("Framework.Scene.SceneMgr"), nullptr);
    EXPECT_EQ(game.World().FindNode("Framework.UI.UIMgr"), nullptr);
    EXPECT_EQ(game.World().FindNode("FadeObj"), nullptr);
}

}  // namespace
}  // namespace ui_test
