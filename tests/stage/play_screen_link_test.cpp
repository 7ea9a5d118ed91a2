// How the popups reach the play screen, on a stand-in that answers as one: which screens count as
// the play screen, and what a popup leaving over a screen does to it and to itself.
#include "stage/play_screen_link.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/world.h"
#include "stage/ui_popup_menu.h"
#include "tests/stage/stage_popup_session.h"
#include "ui/ui_base.h"

namespace stage_test {
namespace {

using Framework::UI::AsPlayScreen;
using Framework::UI::IPlayScreen;
using Framework::UI::UIBase;

// Carries the play screen's UI id and writes down what it is asked; never registered by name.
class PlayScreenStandIn final : public UIBase, public IPlayScreen {
public:
    static constexpr std::string_view kTypeName = "Tests.PlayScreenStandIn";
    std::string_view TypeName() const override { return kTypeName; }
    std::string_view UIID() const override { return IPlayScreen::kUIID; }

    void GameRestart() override { calls.push_back("restart"); }
    void GotoStage() override { calls.push_back("stage"); }
    void GameResume() override { calls.push_back("resume"); }

    std::vector<std::string> calls;
};

// Answers as the play screen under another id.
class MisnamedPlayScreen final : public UIBase, public IPlayScreen {
public:
    static constexpr std::string_view kTypeName = "Tests.MisnamedPlayScreen";
    std::string_view TypeName() const override { return kTypeName; }
    void GameRestart() override {}
    void GotoStage() override {}
    void GameResume() override {}
};

// Has the play screen's id and nothing else.
class PlayScreenImpostor final : public UIBase {
public:
    static constexpr std::string_view kTypeName = "Tests.PlayScreenImpostor";
    std::string_view TypeName() const override { return kTypeName; }
    std::string_view UIID() const override { return IPlayScreen::kUIID; }
};

class PlayScreenLinkTest : public StagePopupTest {
protected:
    template <typename Screen>
    Screen* MakeScreen() {
        return game.World().CreateNode(std::string(Screen::kTypeName))->template AddComponent<Screen>();
    }
};

TEST_F(PlayScreenLinkTest, OnlyAScreenWithThePlayScreensIdThatAnswersAsOneIsThePlayScreen) {
    auto* standIn = MakeScreen<PlayScreenStandIn>();
    EXPECT_EQ(AsPlayScreen(standIn), static_cast<IPlayScreen*>(standIn));
    EXPECT_EQ(AsPlayScreen(MakeScreen<MisnamedPlayScreen>()), nullptr);
    EXPECT_EQ(AsPlayScreen(MakeScreen<PlayScreenImpostor>()), nullptr);
    EXPECT_EQ(AsPlayScreen(game.UI().CurrentUI()), nullptr) << "the title";
    EXPECT_EQ(AsPlayScreen(nullptr), nullptr);
}

TEST_F(PlayScreenLinkTest, LeavingOverThePlayScreenActsOnItAndClosesThePopupAFrameLater) {
    auto* playScreen = MakeScreen<PlayScreenStandIn>();
    struct Case {
        Framework::UI::PlayScreenAction action;
        const char* call;
    };
    for (const Case& c : {Case{&IPlayScreen::GameRestart, "restart"}, Case{&IPlayScreen::GotoStage, "stage"},
                          Case{&IPlayScreen::GameResume, "resume"}}) {
        SCOPED_TRACE(c.call);
        auto* popup = Open<Framework::UI::UIPopupMenu>("UIPopupMenu");
        ASSERT_NE(popup, nullptr);
        playScreen->calls.clear();
        Framework::UI::LeaveOverScreen(*popup, playScreen, c.action);
        EXPECT_EQ(playScreen->calls, std::vector<std::string>{c.call});
        EXPECT_EQ(game.UI().GetPopupCount(), 1);
        EXPECT_FALSE(OpenAfter(1));
    }
}

TEST_F(PlayScreenLinkTest, LeavingWithoutACurrentScreenDoesNothing) {
    auto* popup = Open<Framework::UI::UIPopupMenu>("UIPopupMenu");
    ASSERT_NE(popup, nullptr);
    Framework::UI::LeaveOverScreen(*popup, nullptr, &IPlayScreen::GotoStage);
    EXPECT_TRUE(OpenAfter(3));
}

}  // namespace
}  // namespace stage_test
