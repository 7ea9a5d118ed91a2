// The simulated vendor screens over the real game: their words come in the player's language.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "ads/ad_mgr.h"
#include "app/define/game_enums.h"
#include "engine/object/node.h"
#include "engine/ui/text.h"
#include "progress/game_mgr.h"
#include "tests/ui/game_session.h"

namespace Framework::AD {
namespace {

using DEFINE::eLanguage;

// Reads the caption through the button's txt_label child. A missing button or label gives a marker
// such as "<no btn_rate>" instead of a null dereference, so the comparison fails with the button's
// name in its message.
std::string LabelOf(engine::World& world, std::string_view button) {
    engine::Node* node = world.FindNode(button);
    if (!node || !node->FindChild("txt_label")) return "<no " + std::string(button) + ">";
    return node->FindChild("txt_label")->GetComponent<engine::Text>()->GetText();
}

TEST(SimulationTexts, TheBannerAndTheReviewDialogSpeakTheRunningLanguage) {
    ui_test::GameSession game;
    game.ReachTitle();
    struct Case {
        eLanguage language;
        std::string banner, later, rate;
    };
    const Case cases[] = {
        {eLanguage::LANG_ENG, "Banner ad (simulated)", "Not now", "Rate"},
        {eLanguage::LANG_JPN, "バナー広告（シミュレーション）", "今はしない", "評価する"},
        {eLanguage::LANS_RUS, "Рекламный баннер (имитация)", "Не сейчас", "Оценить"},
    };
    for (const Case& c : cases) {
        // Tags a failure with the language's number, since the three passes share the same
        // expectations.
        SCOPED_TRACE(static_cast<int>(c.language));
        GameMgr::Instance().SetLanguage(c.language);
        // The language is set first and the simulated screens are relabelled after it, so each
        // pass reads the words of its own language.
        ADMgr::Instance().LocalizeSimulations();
        EXPECT_EQ(LabelOf(game.World(), "btn_banner"), c.banner);
        EXPECT_EQ(LabelOf(game.World(), "btn_not_now"), c.later);
        EXPECT_EQ(LabelOf(game.World(), "btn_rate"), c.rate);
    }
    // Checked once after the loop, so an error logged in one of the three passes fails the test.
    EXPECT_EQ(game.Log().Count(engine::LogLevel::Error, ""), 0u);
}

}  // namespace
}  // namespace Framework::AD
