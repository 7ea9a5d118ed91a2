// The note timing set from the player's own hits, through the real main loop: a player who hits
// every note a fixed time after the music plays its beat finishes a play, goes back to the map,
// and the settings offer the note timing that centres those hits; one press sets and stores it,
// and the same player's next play is centred. Before any judged press there is nothing to set, and
// a play without music or without a judged press leaves the figure of the play before.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/input/input.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "play/ui_game.h"
#include "stage/ui_popup_lab.h"
#include "stage/ui_popup_settings.h"
#include "tests/play/play_session.h"
#include "tests/stage/stage_map_session.h"
#include "tests/stage/stage_popup_session.h"
#include "tests/support/file_text.h"
#include "tests/support/screenshots.h"
#include "ui/localization_mgr.h"

namespace stage_test {
namespace {

using Framework::UI::UIGame;
using Framework::UI::UIPopupSettings;

// Later than the music's beat by this much on every press: two and a half steps of the setting.
constexpr double kHabitMs = 24.0;
const std::vector<int> kSlots = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110};

// Song 1 cut to 20 s, with the notes above on the first lane of the two-lane layout.
class ShortSongAssets : public ui_test::AssetsCopy {
public:
    ShortSongAssets() {
        std::vector<play_test::ChartNote> notes;
        for (int slot : kSlots) notes.push_back({slot, 0});
        Write("Table/NoteTable.xml", play_test::TwoLaneChart(notes, {}));
        const std::string songs = testing_support::FileText(ui_test::kAssets / "Table" / "SongTable.xml");
        Write("Table/SongTable.xml", WithCell(songs, 1, "Endtime", "20", "ID"));
    }
};

class SyncCalibrationFlow : public ::testing::Test {
protected:
    GameMgr& Game() { return GameMgr::Instance(); }
    engine::PreferenceStore& Store() { return *game.World().GetServices().preferences; }

    // From the map into play as the quiz leads there: stage 1, song 1, two lanes.
    UIGame* StartPlay() {
        Game().Play().SetCurrentStage(1);
        Game().Play().SetCurrentSelectLine(0);
        Game().Play().SetCurrentUnitIDX(1);
        Game().SetCurrentSongIDX(1);
        game.UI().GotoGame();
        EXPECT_GT(game.FramesUntilScene(ui_test::SceneID::GAME), 0);
        UIGame* screen = game.UI().CurrentUI<UIGame>();
        EXPECT_TRUE(screen && game.Driver().RunUntil([&] { return screen->GameStarted(); }, 600));
        return screen;
    }

    // When, on the play clock, the player meets the beat of the note of `slot`: the slot's tenth
    // of a second into the song as heard, or without music the note on its zone.
    double Beat(const UIGame& screen, int slot) {
        if (screen.MusicID() < 0) return screen.BeatOf(*screen.NoteAt(0, slot));
        const engine::MusicPlayer& music = engine::AudioSystem::Of(game.World())->Music();
        EXPECT_TRUE(music.IsPlaying(screen.MusicID()));
        return screen.PlayClock() + slot / 10.0 - music.HeardPosition(screen.MusicID());
    }

    // Presses each note kHabitMs after its beat (each press made between two frames and
    // read by the next), or none; then runs to the result.
    void Play(bool press) {
        UIGame* screen = StartPlay();
        ASSERT_NE(screen, nullptr);
        engine::Input& input = *engine::Input::Active();
        const engine::Vec2 key = StageMapSession::CentreOf(*screen->KeyNode(0));
        const double frame = game.World().Time().UnscaledDeltaTime();
        for (int slot : press ? kSlots : std::vector<int>{}) {
            const bool music = Game().GetOption(Framework::DEFINE::eOption::OPTION_SOUND);
            ASSERT_TRUE(game.Driver().RunUntil(
                [&] {
                    const auto* note = screen->NoteAt(0, slot);
                    return note && note->_activate && (!music || screen->MusicID() >= 0);
                },
                100000));
            const double moment = Beat(*screen, slot) + kHabitMs / 1000.0;
            ASSERT_TRUE(game.Driver().RunUntil([&] { return screen->PlayClock() + frame > moment; }, 100000));
            input.InjectTouchDown(0, key, screen->InputMomentOf(moment));
            game.Frames(1);
            input.InjectTouchUp(0, key, screen->InputMomentOf(screen->PlayClock()));
            game.Frames(1);
        }
        ASSERT_TRUE(game.Driver().RunUntil([&] { return screen->LastScore().has_value(); }, 100000));
        if (press) {
            const auto timing = screen->Timing().Summary();
            ASSERT_TRUE(timing);
            ASSERT_EQ(timing->count, static_cast<int>(kSlots.size())) << "every note judged";
            _lastMedianMs = timing->medianMs;
        }
        game.Frames(30);
        auto* result = game.UI().FindUIPopup("Framework.UI.UIPopupGameEnd");
        ASSERT_NE(result, nullptr);
        result->FindControl<engine::Button>("Btn_stage")->Click();
        ASSERT_GT(game.FramesUntilScene(ui_test::SceneID::STAGE), 0);
        game.Frames(2);
        // A newly completed stage greets the next element with its card first.
        if (game.UI().FindUIPopup(Framework::UI::UIPopupLAB::kTypeName)) session.TapControl("btn_exit");
        game.Frames(15);
    }

    void OpenSettings() {
        session.TapControl("btn_reset");
        ASSERT_EQ(session.TopPopupID(), UIPopupSettings::kTypeName);
    }
    void CloseSettings() {
        session.TapControl("btn_close_1");
        game.Frames(15);
    }
    std::string Text(std::string_view name) {
        engine::Node* node = session.FindAnywhere(name);
        const auto* label = node ? node->GetComponent<engine::Text>() : nullptr;
        return label ? label->GetText() : "<no " + std::string(name) + ">";
    }
    engine::Button& CalibrateButton() {
        return *session.FindAnywhere("btn_sync_calibrate")->GetComponent<engine::Button>();
    }

    ShortSongAssets assets;
    StageMapSession session{assets.Path()};
    GameSession& game = session.game;
    double _lastMedianMs = 0.0;
};

TEST_F(SyncCalibrationFlow, ALatePlayersOnePressCentresTheirNextPlay) {
    ASSERT_NE(session.EnterMap(), nullptr);

    // No judged press yet: the settings have nothing to set, and a press changes nothing.
    Play(false);
    EXPECT_FALSE(Game().LastPlayTiming().has_value()) << "a play without a judged press";
    OpenSettings();
    EXPECT_EQ(Text("txt_sync_calibrate"), "Apply");
    EXPECT_EQ(Text("txt_sync_calibration"), "Play a song with music to measure your timing.");
    EXPECT_FALSE(CalibrateButton().Interactable());
    session.TapControl("btn_sync_calibrate");
    EXPECT_EQ(Game().NoteSync(), 250);
    EXPECT_EQ(Store().GetInt("NoteSync", -1), 250) << "as the play saved it";
    CloseSettings();

    // Late by 24 ms on the music's beat: the music should come 20 ms earlier, -0.02Sec.
    Play(true);
    EXPECT_NEAR(_lastMedianMs, kHabitMs, 0.5);
    EXPECT_EQ(Store().GetString("LastPlayTiming", ""), "24/250");
    OpenSettings();
    testing_support::Shot(game, "settings_timing");
    EXPECT_EQ(Text("txt_value"), "0.00Sec");
    EXPECT_EQ(Text("txt_sync_calibration"), "Last play: median +24\u00A0ms. Suggested: -0.02Sec");
    EXPECT_TRUE(CalibrateButton().Interactable());
    game.Calls().clear();
    session.TapControl("btn_sync_calibrate");
    EXPECT_EQ(game.Calls(), std::vector<std::string>{"click"});
    EXPECT_EQ(Game().NoteSync(), 248);
    EXPECT_EQ(Store().GetInt("NoteSync", -1), 248) << "saved at once";
    EXPECT_EQ(Text("txt_value"), "-0.02Sec");
    auto& slider = *session.FindAnywhere("Slider_Sync")->GetComponent<engine::Slider>();
    EXPECT_FLOAT_EQ(slider.Value(), 248.0f);
    EXPECT_FALSE(CalibrateButton().Interactable()) << "set already";
    // Moved on by hand, the slider can be put back: the suggestion is the play's, wherever it stands.
    slider.SetValue(300.0f);
    EXPECT_EQ(Game().NoteSync(), 300);
    EXPECT_TRUE(CalibrateButton().Interactable());
    game.Frames(15);
    session.TapControl("btn_sync_calibrate");
    EXPECT_EQ(Game().NoteSync(), 248);
    EXPECT_EQ(Store().GetInt("NoteSync", -1), 248);
    CloseSettings();

    // The same habit, now within half a step of the beat; nothing more to set.
    Play(true);
    EXPECT_NEAR(_lastMedianMs, kHabitMs - 20.0, 0.5);
    EXPECT_LE(std::abs(_lastMedianMs), 5.0);
    OpenSettings();
    EXPECT_EQ(Text("txt_sync_calibration"), "Last play: median +4\u00A0ms. Suggested: -0.02Sec");
    EXPECT_FALSE(CalibrateButton().Interactable());
    EXPECT_EQ(game.Log().Count(engine::LogLevel::Error, ""), 0u);
}

TEST_F(SyncCalibrationFlow, APlayWithoutMusicOrWithoutAJudgedPressKeepsTheFigureBefore) {
    ASSERT_NE(session.EnterMap(), nullptr);
    const Framework::Progress::PlayTiming before{10, 250};
    Game().SetLastPlayTiming(before);
    ASSERT_TRUE(Game().SaveLastPlayTiming());
    struct Case {
        const char* what;
        bool music;
        bool press;
    };
    for (const Case& c : {Case{"the music off", false, true}, Case{"no press", true, false}}) {
        SCOPED_TRACE(c.what);
        Game().SetOption(Framework::DEFINE::eOption::OPTION_SOUND, c.music);
        Play(c.press);
        EXPECT_EQ(Game().LastPlayTiming(), before);
        EXPECT_EQ(Store().GetString("LastPlayTiming", ""), "10/250");
    }
}

}  // namespace
}  // namespace stage_test
