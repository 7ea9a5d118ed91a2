// The play's display on its own and in a real play: the creature's mood by grade, a display
// without controls takes every call quietly, and in play the combo and score texts follow the
// judge while only the background and caption of the last outcome's grade show.
#include "play/play_hud.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/play/play_session.h"

namespace play_test {
namespace {

using Framework::UI::PlayHud;

// MoodOf is called on the type, without a display, so the table below needs no screen, and the
// mood depends on the grade alone.
TEST(PlayHud, EachGradePutsTheCreatureInItsMoodAndAMissInBad) {
    const std::pair<eColliderState, std::string_view> cases[] = {
        {eColliderState::COLLIDER_STATE_GOOD, "Good"},
        {eColliderState::COLLIDER_STATE_GREAT, "Great"},
        {eColliderState::COLLIDER_STATE_PERFECT, "Perfect"},
        {eColliderState::COLLIDER_STATE_EXIT, "Bad"}};
    // The state is printed as its number, so a failing row can be told from the other three.
    for (const auto& [grade, mood] : cases)
        EXPECT_EQ(PlayHud::MoodOf(grade), mood) << static_cast<int>(grade);
}

// A display that is only constructed has no screen behind it, so each call here has to get by
// without its controls. Reaching the end without a crash is most of the test.
TEST(PlayHud, WithoutControlsEveryCallIsQuiet) {
    PlayHud hud;
    hud.ShowFresh();
    hud.ShowCountdown(3);
    hud.ShowStartCaption();
    hud.HideCountdown();
    hud.ShowScore(120);
    hud.ShowCombo(4, eColliderState::COLLIDER_STATE_GREAT);
    hud.CrossFadeCreature("Great");
    hud.RestartSideAnimation(1);
    hud.HideForBurning();
    // The one call here that returns something answers null, so whoever asks for an effect point
    // must check it before use.
    EXPECT_EQ(hud.EffectPoint(0), nullptr);
}

// Which grade's background and caption show, Bad to Perfect.
std::vector<bool> GradesShown(const UIGame& screen) {
    std::vector<bool> shown;
    for (int grade = 0; grade < 4; ++grade) {
        const auto* back = screen.FindControl<engine::Image>("img_combo_" + std::to_string(grade));
        const engine::Node* caption = screen.FindControl("img_combo_text_" + std::to_string(grade));
        // EXPECT is used because an ASSERT returns without a value and cannot stand in a function
        // that returns a vector. The test therefore runs on after a failure, and the next line
        // checks both pointers again before it follows them.
        EXPECT_TRUE(back && caption) << grade;
        shown.push_back(back && caption && back->GetNode().ActiveSelf() && caption->ActiveSelf());
    }
    return shown;
}

// A missing label reads as "(none)", which matches no number, so the comparison fails with a
// readable text instead of following a null pointer.
std::string TextOf(const UIGame& screen, std::string_view name) {
    const auto* label = screen.FindControl<engine::Text>(name);
    return label ? label->GetText() : "(none)";
}

TEST(PlayHud, InPlayTheTextsFollowTheJudgeAndOnlyTheLastOutcomesGradeShows) {
    PlaySetup setup;
    setup.autoplay = true;
    PlaySession play(setup);
    play.StartPlay();
    const UIGame& screen = *play.Screen();
    EXPECT_EQ(TextOf(screen, "txt_combo"), "0");
    EXPECT_EQ(TextOf(screen, "txt_score"), "0");
    // Before the first outcome none of the four grades may show, not even Bad.
    EXPECT_EQ(GradesShown(screen), (std::vector<bool>{false, false, false, false}));

    // The wait is for at least 3, and the texts are then compared with what the judge holds at
    // that same frame, so the test does not depend on the exact count at which it stopped.
    ASSERT_TRUE(play.RunUntil([&] { return screen.ComboCount() >= 3; }, 20000));
    EXPECT_EQ(TextOf(screen, "txt_combo"), std::to_string(screen.ComboCount()));
    EXPECT_EQ(TextOf(screen, "txt_score"), std::to_string(screen.Judge().StagePlayScore()));
    EXPECT_EQ(GradesShown(screen), (std::vector<bool>{false, false, false, true})) << "the bot plays Perfect";
}

// StartPlay returns as the play begins, while a note needs about 2.7 seconds of travel to reach
// its zone, so this press meets no note and is counted as a Bad.
TEST(PlayHud, APressWithNothingInTheZoneShowsBadsBackgroundAndAnEmptyCombo) {
    PlaySession play;
    play.StartPlay();
    const UIGame& screen = *play.Screen();
    play.FingerDown(1, screen.ActiveKeys().front());
    // The injected touch is read at the next frame, so the counts are only worth checking after
    // it.
    play.Frames(1);
    EXPECT_EQ(screen.HitCount(eComboGrade::COMBO_BAD), 1);
    EXPECT_EQ(TextOf(screen, "txt_combo"), "0");
    EXPECT_EQ(GradesShown(screen), (std::vector<bool>{true, false, false, false}));
}

}  // namespace
}  // namespace play_test
