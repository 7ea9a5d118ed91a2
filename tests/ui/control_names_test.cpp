// Every control a screen or popup looks up is in its template: each screen is reached through the
// real flow and each popup template opened by name, and none of them logs a missing control or a
// control that is not the button it is taken for. The names stay where the classes use them; the
// lookup's own warning is what the test reads.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "tests/ui/game_session.h"

namespace {

using ui_test::GameSession;
using ui_test::SceneID;

constexpr std::string_view kClassPrefix = "Framework.UI.";

// The lines that report a lookup gone wrong, since the log was last cleared.
std::vector<std::string> LookupWarnings(GameSession& game) {
    std::vector<std::string> warnings;
    for (const engine::LogLine& line : game.Log().Lines()) {
        if (line.level != engine::LogLevel::Warning) continue;
        if (line.text.starts_with("FindControl - ") || line.text.starts_with("ButtonAddListner - ")) {
            warnings.push_back(line.text);
        }
    }
    return warnings;
}

// The template names (file stems) in a folder of templates.
std::vector<std::string> TemplatesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".xml") names.push_back(entry.path().stem().string());
    }
    return names;
}

TEST(ControlNames, AFailedLookupIsOneWarningNamingTheScreenTheControlAndTheTemplate) {
    GameSession game;
    game.ReachTitle();
    Framework::UI::UIBase& title = *game.UI().CurrentUI();
    struct Case {
        std::function<void()> lookUp;
        std::string warning;
    };
    const Case cases[] = {
        {[&] { EXPECT_EQ(title.FindControl("btn_renamed"), nullptr); },
         "FindControl - Framework.UI.UIIntro has no control \"btn_renamed\" in template "
         "\"Prefabs/UI/UIIntro\""},
        {[&] { title.ButtonAddListner("btn_renamed", [] {}); },
         "FindControl - Framework.UI.UIIntro has no control \"btn_renamed\" in template "
         "\"Prefabs/UI/UIIntro\""},
        {[&] { title.ButtonAddListner("Canvas", [] {}); },
         "ButtonAddListner - Framework.UI.UIIntro: control \"Canvas\" in template \"Prefabs/UI/UIIntro\" is "
         "not a "
         "button"},
        {[&] { EXPECT_NE(title.FindControl("btn_start"), nullptr); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warning);
        game.Log().Clear();
        c.lookUp();
        EXPECT_EQ(LookupWarnings(game),
                  c.warning.empty() ? std::vector<std::string>{} : std::vector{c.warning});
    }
}

TEST(ControlNames, EveryScreenFindsItsControlsInItsTemplate) {
    GameSession game;
    std::set<std::string> entered;
    auto enter = [&](SceneID scene) {
        SCOPED_TRACE(std::string(Framework::Scene::SceneIDString(scene)));
        ASSERT_GT(game.FramesUntilScene(scene), 0);
        game.Frames(2);
        entered.insert(std::string(game.UI().CurrentUI()->UIID()));
        EXPECT_EQ(LookupWarnings(game), std::vector<std::string>{});
        game.Log().Clear();
    };
    enter(SceneID::CI);
    enter(SceneID::INTRO);
    game.UI().GotoStage();
    enter(SceneID::STAGE);
    game.UI().GotoGame();
    enter(SceneID::GAME);
    // Every template of a screen class was entered above.
    for (const std::string& name : TemplatesIn(ui_test::kAssets / "Prefabs" / "UI")) {
        const std::string uiID = std::string(kClassPrefix) + name;
        if (game.UI().FindUI(uiID)) {
            EXPECT_TRUE(entered.contains(uiID)) << uiID << " was not entered";
        }
    }
}

TEST(ControlNames, EveryPopupFindsItsControlsInItsTemplate) {
    GameSession game;
    game.ReachTitle();
    const std::vector<std::string> popups = TemplatesIn(ui_test::kAssets / "Prefabs" / "UI" / "Popup");
    ASSERT_FALSE(popups.empty());
    for (const std::string& name : popups) {
        SCOPED_TRACE(name);
        game.Log().Clear();
        ASSERT_NE(game.UI().AddUIPopup(name), nullptr);
        EXPECT_EQ(LookupWarnings(game), std::vector<std::string>{});
        game.UI().ClosePopup();
    }
}

}  // namespace
