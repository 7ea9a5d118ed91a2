// The sound manager on the real main loop (silent, on a fixed clock): its pool and the reuse of the
// oldest source, music, pause with the game, the fades over time, the screens' options in front
// of it, and calls that arrive after it was released.
#include "sound/sound_mgr.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/define/game_enums.h"
#include "app/resource_mgr.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/runtime/headless_driver.h"
#include "progress/game_mgr.h"
#include "tables/data_table_mgr.h"
#include "tests/engine/audio/wav_file.h"
#include "tests/support/temp_folder.h"
#include "ui/ui_base.h"

namespace Framework::Sound {
namespace {

// Seconds of game time per frame, or 50 frames a second: running 0.5 s is 25 frames, and no wait
// in a fade can be shorter than 0.02 s.
constexpr double kStep = 0.02;
// The paths carry no extension; the fixture adds ".wav" when it writes the files. A loaded clip
// has its path as its name, so the same constants serve to load a sound and to look it up while it
// plays.
constexpr const char* kClick = "Sound/backsound/soundFX/btn_on";
constexpr const char* kEffectA = "Sound/fx/a";
constexpr const char* kEffectB = "Sound/fx/b";
constexpr const char* kEffectC = "Sound/fx/c";
constexpr const char* kShort = "Sound/fx/short";
constexpr const char* kMusicOne = "Sound/music/one";
constexpr const char* kMusicTwo = "Sound/music/two";

class SoundMgrTest : public ::testing::Test {
protected:
    SoundMgrTest() {
        // The lengths matter to the tests. The 1.0 s effects are still playing after the waits
        // that check them, the 0.1 s one is over within 0.3 s, and the 3.0 s music does not reach
        // its end during a single fade.
        for (const auto& [path, seconds] : std::vector<std::pair<std::string, double>>{{kClick, 0.1},
                                                                                       {kEffectA, 1.0},
                                                                                       {kEffectB, 1.0},
                                                                                       {kEffectC, 1.0},
                                                                                       {kShort, 0.1},
                                                                                       {kMusicOne, 3.0},
                                                                                       {kMusicTwo, 3.0}}) {
            testing_support::WriteWav(_assets.Path() / (path + ".wav"), seconds);
        }
        engine::RuntimeOptions options;
        options.assetsRoot = _assets.Path();
        options.dataFolder = _assets.Path() / "data";
        _driver = std::make_unique<engine::HeadlessDriver>(options, kStep);
        _driver->Start();
        _root = World().CreateNode("GameApp");
        // EXPECT and not ASSERT, because googletest's fatal assertions return from the function
        // and cannot be used in a constructor.
        EXPECT_TRUE(Sound().Initialize(_root));
    }

    engine::World& World() { return _driver->GetWorld(); }
    SoundMgr& Sound() { return SoundMgr::Instance(); }
    SoundMgr::Clip Clip(const char* path) { return Resource::ResourceMgr::Instance().GetAudioClip(path); }
    engine::AudioSource& Music() { return *Sound().MusicSource(); }
    // Collects the effect sources, idle ones included. The music source sits on the main node
    // itself and not on a child, so it is never in this list.
    std::vector<engine::AudioSource*> PoolSources() {
        std::vector<engine::AudioSource*> sources;
        engine::Node& main = *Sound().MainSoundOBJ();
        for (std::size_t i = 0; i < main.ChildCount(); ++i)
            sources.push_back(main.Child(i).GetComponent<engine::AudioSource>());
        return sources;
    }

    // Members are destroyed in reverse order, so the driver goes first, while the log capture and
    // the assets folder it was given still exist. Keep the folder and the capture declared above
    // the driver.
    testing_support::TempFolder _assets;
    engine::LogCapture _log;
    std::unique_ptr<engine::HeadlessDriver> _driver;
    // Owned by the driver's world; it is not to be deleted here or used after the driver is gone.
    engine::Node* _root = nullptr;
};

TEST_F(SoundMgrTest, BuildsADisabledListenerOneMusicSourceAndTwentyIdleEffectSources) {
    engine::Node& node = Sound().GetNode();
    EXPECT_EQ(node.Name(), "Framework.Sound.SoundMgr");
    EXPECT_EQ(node.Parent(), _root);
    EXPECT_EQ(node.GetHideFlags(), engine::HideFlags::None);
    ASSERT_NE(node.GetComponent<engine::AudioListener>(), nullptr);
    EXPECT_FALSE(node.GetComponent<engine::AudioListener>()->Enabled());
    // The listener starts disabled, and this call is what switches it on; building the manager
    // does not do so by itself.
    Sound().SetAudioListenerStandBy(true);
    EXPECT_TRUE(node.GetComponent<engine::AudioListener>()->Enabled());

    engine::Node& main = *Sound().MainSoundOBJ();
    EXPECT_EQ(main.Name(), "MainSoundObj");
    EXPECT_EQ(main.Parent(), &node);
    EXPECT_EQ(Sound().MusicSource(), main.GetComponent<engine::AudioSource>());
    ASSERT_EQ(main.ChildCount(), 20u);
    for (std::size_t i = 0; i < main.ChildCount(); ++i) {
        EXPECT_EQ(main.Child(i).Name(), "Sound2D");
        EXPECT_FALSE(main.Child(i).ActiveSelf()) << "inactive until first used";
        EXPECT_NE(main.Child(i).GetComponent<engine::AudioSource>(), nullptr);
    }
    EXPECT_EQ(Sound().GetRollOffTypeGroup("Sound2D"), DEFINE::ROLLOFF_TYPE::NONE);
    EXPECT_FALSE(Sound().IsPlayingSoundGroup("Sound2D"));
    EXPECT_FALSE(Sound().IsPlayingSoundGroup("Sound3D")) << "no such group";

    Sound().PlayClickSound();
    ASSERT_NE(Sound().GetPlayingSoundSource(kClick), nullptr);
    // A pool node is inactive until its source is first used, so playing the click must also have
    // activated the node.
    EXPECT_TRUE(Sound().GetPlayingSoundSource(kClick)->GetNode().ActiveSelf());
    EXPECT_FALSE(Sound().GetPlayingSoundSource(kClick)->Loop());
    EXPECT_TRUE(Sound().IsPlayingSoundGroup("Sound2D"));
    EXPECT_EQ(_log.Count(engine::LogLevel::Error, ""), 0u);
}

TEST_F(SoundMgrTest, TheTwentyFirstEffectTakesTheSourceOfTheFirstAndCutsIt) {
    // The second argument asks for a single play, the third chooses the music source instead of
    // the pool. No time passes in this test, so no sound ends by itself and all twenty sources
    // stay busy.
    ASSERT_TRUE(Sound().SoundPlay(Clip(kEffectA), true, false));
    engine::AudioSource* first = Sound().GetPlayingSoundSource(kEffectA);
    ASSERT_NE(first, nullptr);
    for (int i = 0; i < 19; ++i) ASSERT_TRUE(Sound().SoundPlay(Clip(kEffectB), true, false));
    EXPECT_EQ(Sound().GetPlayingSoundSource(kEffectA), first) << "twenty sources, twenty sounds";

    // One A and nineteen B fill the pool. The next effect goes to the source used longest ago, the
    // one playing A, whose clip is replaced by C; the lookup for A then finds nothing.
    ASSERT_TRUE(Sound().SoundPlay(Clip(kEffectC), true, false));
    EXPECT_EQ(Sound().GetPlayingSoundSource(kEffectA), nullptr) << "the first sound was cut";
    EXPECT_EQ(Sound().GetPlayingSoundSource(kEffectC), first);
    EXPECT_TRUE(first->IsPlaying());
    EXPECT_EQ(PoolSources().size(), 20u) << "no source is ever added";
    int playing = 0;
    for (engine::AudioSource* source : PoolSources()) playing += source->IsPlaying() ? 1 : 0;
    EXPECT_EQ(playing, 20);

    EXPECT_FALSE(Sound().SoundPlay(nullptr, true, false)) << "no clip, nothing played";
    EXPECT_EQ(Sound().GetPlayingSoundSource(kEffectC), first) << "and no source taken";
}

TEST_F(SoundMgrTest, MusicLoopsUnlessOneShotAndTheSameMusicStartsAgainWithItsLooping) {
    struct Case {
        const char* music;
        bool oneShot;
        bool loops;
        double timeAfter;  // seconds into the music after the call and 0.5 s more
    };
    // The rows run in order on one music source, and each depends on the clip the row before it
    // left. Looping is decided only when the clip changes: row two asks for a single play of the
    // music already loaded and stays looping, while row four asks for looping and stays without
    // it.
    const Case cases[] = {
        {kMusicOne, false, true, 0.5},
        {kMusicOne, true, true, 0.5},  // the same music: from the start,
                                       // looping as before
        {kMusicTwo, true, false, 0.5},
        {kMusicTwo, false, false, 0.5},
        {kMusicOne, false, true, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.music) + (c.oneShot ? " once" : " looping"));
        // Lowered on purpose, so that the check for 1.0 shows that starting music restores full
        // volume.
        Music().SetVolume(0.3f);
        ASSERT_TRUE(Sound().SoundPlay(Clip(c.music), c.oneShot, true));
        EXPECT_EQ(Music().Clip()->Name(), c.music);
        EXPECT_EQ(Music().Loop(), c.loops);
        EXPECT_FLOAT_EQ(Music().Volume(), 1.0f);
        _driver->RunSeconds(0.5);
        EXPECT_TRUE(Music().IsPlaying());
        // If the same music were to carry on and not start again, the second row would read 1.0 s
        // here, 0.5 s from each of the two rows.
        EXPECT_NEAR(Music().Time(), c.timeAfter, 1e-6);
    }
    // The flag chooses what to stop: true the music, false all effects. Passing a clip name
    // instead stops one effect of that name.
    Sound().SoundStop2D(true);
    EXPECT_FALSE(Music().IsPlaying());
    EXPECT_NE(Music().Clip(), nullptr) << "stopping keeps the clip";
}

TEST_F(SoundMgrTest, PausingWithTheGameHoldsMusicAndEffectsWhereTheyWere) {
    Sound().SoundPlay(Clip(kMusicOne), false, true);
    Sound().SoundPlay(Clip(kEffectA), true, false);
    Sound().SoundPlay(Clip(kShort), true, false);
    engine::AudioSource* effect = Sound().GetPlayingSoundSource(kEffectA);
    // The pointer is taken while the short effect plays, so that its source can still be checked
    // once the sound is over and the game has been paused and resumed.
    engine::AudioSource* finished = Sound().GetPlayingSoundSource(kShort);
    _driver->RunSeconds(0.3);
    ASSERT_FALSE(finished->IsPlaying()) << "the short effect is over";

    Sound().OnGamePause(true);
    EXPECT_TRUE(Music().IsPaused());
    EXPECT_TRUE(effect->IsPaused());
    // The effect had 0.7 s left, so a second of running would have ended it had the pause not held
    // it. Both positions must still be at 0.3 s.
    _driver->RunSeconds(1.0);
    EXPECT_NEAR(Music().Time(), 0.3, 1e-6);
    EXPECT_NEAR(effect->Time(), 0.3, 1e-6);

    // Resuming may restart only what the pause held. The short effect ended before the pause, and
    // starting its source again would play a sound the player has already heard.
    Sound().OnGamePause(false);
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_FALSE(finished->IsPlaying()) << "a finished effect stays silent";
    // The position goes on from 0.3 s, and 0.2 s more brings it to 0.5 s; the paused second does
    // not count.
    _driver->RunSeconds(0.2);
    EXPECT_NEAR(effect->Time(), 0.5, 1e-6);

    Sound().PauseBGM(true);
    EXPECT_TRUE(Music().IsPaused());
    EXPECT_TRUE(effect->IsPlaying()) << "PauseBGM holds only the music";
    Sound().PauseBGM(false);
    Sound().StopBGM();
    EXPECT_FALSE(Music().IsPlaying());
}

TEST_F(SoundMgrTest, FadeOutBGM4StopLowersTheMusicInTenStepsThenStopsItAtFullVolume) {
    Sound().SoundPlay(Clip(kMusicOne), false, true);
    Sound().FadeOutBGM4Stop(1.0f);
    EXPECT_NEAR(Music().Volume(), 0.9f, 1e-5) << "the first step comes at once";
    // A step waits a tenth of the fade time, rounded up to whole frames.
    struct Sample {
        double at;  // seconds since the fade began
        float lowest;
        float highest;
    };
    double now = 0.0;
    for (const Sample& sample : {Sample{0.5, 0.4f, 0.6f}, Sample{0.9, 0.05f, 0.3f}}) {
        // RunSeconds takes a length and not a point in time, so only the difference is run: 0.5 s
        // for the first sample, then 0.4 s more for the second.
        _driver->RunSeconds(sample.at - now);
        now = sample.at;
        SCOPED_TRACE(sample.at);
        EXPECT_GE(Music().Volume(), sample.lowest);
        EXPECT_LE(Music().Volume(), sample.highest);
        EXPECT_TRUE(Music().IsPlaying());
    }
    // This makes 1.3 s since the fade began. A fade of 1.0 s may end late by the rounding of its
    // waits, so the end is not checked at exactly 1.0 s.
    _driver->RunSeconds(0.4);
    EXPECT_FALSE(Music().IsPlaying());
    // The fade also lets go of the clip, whereas SoundStop2D(true) stops the music and keeps it.
    EXPECT_EQ(Music().Clip(), nullptr);
    EXPECT_FLOAT_EQ(Music().Volume(), 1.0f) << "ready for the next music";
}

TEST_F(SoundMgrTest, FadeInOutBGMAndPlayNeedsACachedClipAndPlaysItAfterTheFade) {
    Sound().SoundPlay(Clip(kMusicOne), false, true);
    Sound().FadeInOutBGMAndPlay(0.5f, kMusicTwo);
    // Longer than the 0.5 s asked for, so a fade started by mistake would have had time to lower
    // the volume or change the music.
    _driver->RunSeconds(0.7);
    EXPECT_EQ(Music().Clip()->Name(), kMusicOne) << "not cached: nothing happens";
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_FLOAT_EQ(Music().Volume(), 1.0f);

    // The fade looks its clip up by name among those added here. A clip loaded through the
    // resource manager alone is not found, as the first call shows.
    Sound().AddSound(Clip(kMusicTwo), kMusicTwo);
    Sound().FadeInOutBGMAndPlay(0.5f, kMusicTwo);
    _driver->RunSeconds(0.25);
    EXPECT_EQ(Music().Clip()->Name(), kMusicOne);
    EXPECT_LT(Music().Volume(), 0.8f);
    // Now 0.65 s after the request, past the end of the 0.5 s fade. The new music must have
    // replaced the old one and play at full volume straight away.
    _driver->RunSeconds(0.4);
    EXPECT_EQ(Music().Clip()->Name(), kMusicTwo);
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_FLOAT_EQ(Music().Volume(), 1.0f) << "no fade-in";

    // Removing the clip affects later requests only. The music already playing from it goes on, as
    // the last check shows.
    Sound().RemoveSound(kMusicTwo);
    Sound().FadeInOutBGMAndPlay(0.1f, kMusicTwo);
    _driver->RunSeconds(0.3);
    EXPECT_TRUE(Music().IsPlaying()) << "removed from the cache: nothing happens";
}

TEST_F(SoundMgrTest, StopsByNameOrAllEffectsAndClearingTakesEverySourceBack) {
    Sound().SoundStop2D(true);  // no music yet: nothing to stop
    Sound().SoundPlay(Clip(kEffectA), true, false);
    Sound().SoundPlay(Clip(kEffectA), true, false);
    Sound().SoundPlay(Clip(kEffectB), true, false);
    // Counts the pool sources that are playing a clip of the given name. The clip is tested for
    // null before its name is read, since a source may hold none.
    const auto playingWith = [&](const char* name) {
        int count = 0;
        for (engine::AudioSource* source : PoolSources()) {
            count += source->IsPlaying() && source->Clip() && source->Clip()->Name() == name ? 1 : 0;
        }
        return count;
    };
    engine::AudioSource* firstA = Sound().GetPlayingSoundSource(kEffectA);
    // Two sources play A, and stopping by name ends only the first one found. To silence every
    // copy of an effect, one call is not enough.
    Sound().SoundStop2D(kEffectA);
    EXPECT_FALSE(firstA->IsPlaying()) << "the first source of that name";
    EXPECT_EQ(playingWith(kEffectA), 1) << "and nothing more";
    EXPECT_EQ(playingWith(kEffectB), 1);
    Sound().SoundStop2D(false);
    EXPECT_FALSE(Sound().IsPlayingSoundGroup("Sound2D"));

    EXPECT_EQ(Sound().GetPlayingSoundSource(""), nullptr);
    EXPECT_EQ(_log.Count(engine::LogLevel::Info, "SoundMgr GetPlayingSoundSource"), 1u);

    Sound().SoundPlay(Clip(kMusicOne), false, true);
    Sound().SoundPlay(Clip(kEffectC), true, false);
    Sound().AddSound(Clip(kMusicTwo), kMusicTwo);
    // Clearing drops three things at once: the music's clip, the clip of each pool source, and the
    // cache that fades take their music from. The checks below go through them in that order.
    Sound().ClearGameSceneSound();
    EXPECT_EQ(Music().Clip(), nullptr);
    EXPECT_FALSE(Music().IsPlaying());
    for (engine::AudioSource* source : PoolSources()) EXPECT_EQ(source->Clip(), nullptr);
    Sound().FadeInOutBGMAndPlay(0.1f, kMusicTwo);
    _driver->RunSeconds(0.3);
    EXPECT_EQ(Music().Clip(), nullptr) << "the cache was emptied";
    // Every source is free again: the next twenty effects take twenty different sources.
    for (int i = 0; i < 20; ++i) Sound().SoundPlay(Clip(kEffectB), true, false);
    int playing = 0;
    for (engine::AudioSource* source : PoolSources()) playing += source->IsPlaying() ? 1 : 0;
    EXPECT_EQ(playing, 20);
}

TEST_F(SoundMgrTest, AnElementsSoundComesFromTheElementTableAndIsCachedUnlessOneShot) {
    const std::filesystem::path table = _assets.Path() / "Table" / "ElementTable.xml";
    std::filesystem::create_directories(table.parent_path());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the table is loaded. Row 1 names a music file that exists, row 2 one that was never
    // written.
    std::ofstream(table) << "<table><file>ElementTable</file><colums/><data>"
                            "<row><Index>1</Index><Interval>i</Interval><Soundtrack>Sound/music/two</"
                            "Soundtrack><Unit>1</Unit></row>"
                            "<row><Index>2</Index><Interval>i</Interval><Soundtrack>Sound/fx/none</"
                            "Soundtrack><Unit>2</Unit></row>"
                            "</data></table>";
    auto& tables = Table::DataTableMgr::Instance();
    tables.Initialize(nullptr);
    auto* elements = tables.FindEx<Table::BaseElementTable>();
    ASSERT_TRUE(elements->LoadTableXMLData(elements->SourceFileName()));

    struct Case {
        int element;
        bool oneShot;
        bool played;
        // Whether a later fade can find the clip. Element 1 plays in both of its rows, but only
        // the row that is not one-shot leaves it in the cache.
        bool cached;
        const char* logged;
    };
    const Case cases[] = {
        {1, true, true, false, nullptr},
        {1, false, true, true, nullptr},
        {2, false, false, false, "AudioClip null : Sound/fx/none"},
        {99, false, false, false, "elementTbl null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        _log.Clear();
        // Empties the sources and the cache before each row; otherwise the clip cached by the
        // second row could still be found in the rows after it.
        Sound().ClearGameSceneSound();
        EXPECT_EQ(Sound().SoundPlay2D(c.element, c.oneShot, false), c.played);
        EXPECT_EQ(Sound().GetPlayingSoundSource(kMusicTwo) != nullptr, c.played);
        if (c.logged) {
            EXPECT_EQ(_log.Count(engine::LogLevel::Error, c.logged), 1u);
        }
        // Only a cached clip can follow a fade.
        Sound().SoundPlay(Clip(kMusicOne), false, true);
        // Each wait lasts at least one frame of 0.02 s, so the fade can take well over the 0.05 s
        // asked for. The 0.2 s run next gives it ten frames.
        Sound().FadeInOutBGMAndPlay(0.05f, kMusicTwo);
        _driver->RunSeconds(0.2);
        EXPECT_EQ(Music().Clip() && Music().Clip()->Name() == kMusicTwo, c.cached);
    }
    tables.Terminate();
}

// The manager is released in the middle of a fade, with music and an effect playing. Calls that
// come later must do nothing and report failure, both while its nodes still exist and after they
// are destroyed.
TEST_F(SoundMgrTest, AReleasedManagerIgnoresLateCallsAndItsSourcesFallSilent) {
    Sound().SoundPlay(Clip(kMusicOne), false, true);
    Sound().SoundPlay(Clip(kEffectA), true, false);
    engine::AudioSource* effect = Sound().GetPlayingSoundSource(kEffectA);
    Sound().FadeOutBGM4Stop(1.0f);
    Sound().Terminate();
    EXPECT_EQ(_log.Count(engine::LogLevel::Info, "Framework.Sound.SoundMgr Destroy!"), 1u);

    // The title screen's terminate comes later in the same shutdown frame, and again once it is gone.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        // The instance is fetched again after the release, as a late caller would do it, and its
        // music source must then be null.
        SoundMgr& late = SoundMgr::Instance();
        late.SoundStop2D(true);
        late.StopBGM();
        late.PauseBGM(true);
        late.OnGamePause(true);
        late.OnGamePause(false);
        late.PlayClickSound();
        late.FadeOutBGM4Stop(0.5f);
        late.FadeInOutBGMAndPlay(0.5f, kMusicTwo);
        late.ClearGameSceneSound();
        EXPECT_FALSE(late.SoundPlay(Clip(kMusicTwo), false, true));
        EXPECT_FALSE(late.SoundPlay(Clip(kEffectB), true, false));
        EXPECT_FALSE(late.SoundPlay2D(1, true, false));
        EXPECT_EQ(late.GetPlayingSoundSource(kEffectB), nullptr);
        EXPECT_EQ(late.MusicSource(), nullptr);
        // The effect's source may be touched in the first pass only. The run at the end of that
        // pass destroys it, and the pointer dangles in the second.
        if (pass == 0) {
            EXPECT_TRUE(effect->IsPlaying()) << "the sources go at the end of the frame";
        }
        _driver->RunSeconds(1.0);
    }
    EXPECT_EQ(_root->ChildCount(), 0u) << "the manager's node and its sources are gone";
    EXPECT_EQ(_log.Count(engine::LogLevel::Error, "Sound"), 0u);
}

// A screen with nothing of its own: the base's sound calls are what is tested.
class QuietScreen final : public UI::UIBase {
public:
    static constexpr std::string_view kTypeName = "Tests.QuietScreen";
    std::string_view TypeName() const override { return kTypeName; }
};

TEST_F(SoundMgrTest, ScreensReachThePoolThroughTheOptionsReadAtTheMomentOfEachCall) {
    GameMgr& game = GameMgr::Instance();
    ASSERT_TRUE(game.Initialize(_root));
    UI::UIBase& screen = *World().CreateNode("screen")->AddComponent<QuietScreen>();
    using DEFINE::eOption;
    struct Case {
        bool music;
        bool effects;
    };
    // All four combinations are run, which shows that the music option does not affect effects and
    // the effects option does not affect music.
    for (const Case& c : {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
        SCOPED_TRACE(std::string("music ") + (c.music ? "on" : "off") + ", effects " +
                     (c.effects ? "on" : "off"));
        // Silences what the previous combination left playing, so that a sound found below was
        // started under the options set here.
        Sound().ClearGameSceneSound();
        game.SetOption(eOption::OPTION_SOUND, c.music);
        game.SetOption(eOption::OPTION_SOUND_EFF, c.effects);
        screen.SoundPlay(kMusicOne, false, true);
        screen.SoundPlay(kEffectA, true, false);
        // The click goes by the effects option, like any other effect, and not by the music
        // option.
        screen.PlayClickSound();
        EXPECT_EQ(Music().IsPlaying(), c.music);
        EXPECT_EQ(Sound().GetPlayingSoundSource(kEffectA) != nullptr, c.effects);
        EXPECT_EQ(Sound().GetPlayingSoundSource(kClick) != nullptr, c.effects);
        // Switching an option off later silences the next sound, not the one playing.
        game.SetOption(eOption::OPTION_SOUND, false);
        game.SetOption(eOption::OPTION_SOUND_EFF, false);
        screen.SoundPlay(kEffectB, true, false);
        // The options are read when a sound is requested, not while it plays. Music started under
        // an option that was on therefore goes on after it is switched off, while the effect asked
        // for just now never starts.
        EXPECT_EQ(Music().IsPlaying(), c.music);
        EXPECT_EQ(Sound().GetPlayingSoundSource(kEffectB), nullptr);
    }
}

}  // namespace
}  // namespace Framework::Sound
