/*
 * Checks the music player's track ids, positions and states in a headless run, where positions
 * advance with the driver's frames. A test loads a song to get an id, passes that id to every
 * later call, and runs frames of 0.02 s in between. One track sounds at a time, so playing a
 * second stops the first. Ids that are unknown or released are answered with false or 0.
 */
#include "engine/audio/music_player.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/runtime/headless_driver.h"
#include "tests/engine/audio/wav_file.h"
#include "tests/support/temp_folder.h"

namespace {

using engine::MusicPlayer;

class MusicPlayerTest : public ::testing::Test {
protected:
    // The songs last 2 s and 1 s, which is 100 and 50 frames at the driver's step of 0.02 s.
    MusicPlayerTest() {
        testing_support::WriteWav(_assets.Path() / "Sound" / "song_a.wav", 2.0);
        testing_support::WriteWav(_assets.Path() / "Sound" / "song_b.wav", 1.0);
        engine::RuntimeOptions options;
        options.assetsRoot = _assets.Path();
        options.dataFolder = _assets.Path() / "data";
        _driver = std::make_unique<engine::HeadlessDriver>(options, 0.02);
        _driver->Start();
    }

    MusicPlayer& Music() { return engine::AudioSystem::Of(_driver->GetWorld())->Music(); }
    // A failed load marks the test as failed and gives 0, so the caller still has a value to go on
    // with.
    MusicPlayer::TrackId Load(std::string_view path) {
        auto track = Music().Load(path);
        EXPECT_TRUE(track) << track.GetError().Describe();
        return track ? track.Value() : 0;
    }

    testing_support::TempFolder _assets;
    // Sits between folder and driver, so it captures what is logged while the driver is made and
    // outlives it.
    engine::LogCapture _log;
    std::unique_ptr<engine::HeadlessDriver> _driver;
};

TEST_F(MusicPlayerTest, PositionAdvancesWithFramesAndStandsStillWhilePaused) {
    const MusicPlayer::TrackId song = Load("Sound/song_a");
    EXPECT_NEAR(Music().Duration(song), 2.0, 1e-3);
    EXPECT_FALSE(Music().IsPlaying(song));
    ASSERT_TRUE(Music().Play(song));
    // 25 * 0.02 = 0.5 s.
    _driver->RunFrames(25);
    EXPECT_TRUE(Music().IsPlaying(song));
    EXPECT_NEAR(Music().Position(song), 0.5, 1e-4);

    ASSERT_TRUE(Music().Pause(song));
    EXPECT_FALSE(Music().IsPlaying(song));
    EXPECT_TRUE(Music().IsPaused(song));
    _driver->RunFrames(25);
    EXPECT_NEAR(Music().Position(song), 0.5, 1e-4);
    EXPECT_FALSE(Music().Pause(song));  // already paused

    ASSERT_TRUE(Music().Resume(song));
    _driver->RunFrames(25);
    EXPECT_NEAR(Music().Position(song), 1.0, 1e-4);
    // 1.0 + 60 * 0.02 = 2.2 s, beyond the 2 s song. The position stays at the end and does not
    // fall back to 0.
    _driver->RunFrames(60);  // past the end of a track played once
    EXPECT_FALSE(Music().IsPlaying(song));
    EXPECT_NEAR(Music().Position(song), 2.0, 1e-3);
}

TEST_F(MusicPlayerTest, ALoopingTrackWrapsAndPlayRestartsFromTheBeginning) {
    const MusicPlayer::TrackId song = Load("Sound/song_b");
    Music().Play(song, true);
    _driver->RunFrames(60);  // 1.2 s of a 1 s loop
    EXPECT_TRUE(Music().IsPlaying(song));
    EXPECT_NEAR(Music().Position(song), 0.2, 1e-3);
    // Play on a track that is already playing starts it over, with no frame needed before the
    // position reads 0.
    Music().Play(song);
    EXPECT_EQ(Music().Position(song), 0.0);
}

TEST_F(MusicPlayerTest, OneTrackSoundsAtATime) {
    const MusicPlayer::TrackId first = Load("Sound/song_a");
    const MusicPlayer::TrackId second = Load("Sound/song_b");
    EXPECT_NE(first, second);
    Music().Play(first);
    _driver->RunFrames(5);
    // No Stop is called for the first track: Play does that, and the track keeps the 0.1 s it had
    // reached.
    Music().Play(second);
    EXPECT_FALSE(Music().IsPlaying(first));
    EXPECT_TRUE(Music().IsPlaying(second));
    _driver->RunFrames(5);
    EXPECT_NEAR(Music().Position(first), 0.1, 1e-4);  // where it was stopped
    EXPECT_NEAR(Music().Position(second), 0.1, 1e-4);
}

TEST_F(MusicPlayerTest, ReleaseFreesTheIdForGood) {
    const MusicPlayer::TrackId song = Load("Sound/song_a");
    Music().Play(song);
    EXPECT_EQ(Music().TrackCount(), 1u);
    // Released while still playing, so the frames run below must cope with a track that has gone.
    ASSERT_TRUE(Music().Release(song));
    EXPECT_FALSE(Music().IsLoaded(song));
    EXPECT_EQ(Music().TrackCount(), 0u);
    EXPECT_FALSE(Music().Play(song));
    EXPECT_FALSE(Music().Release(song));
    EXPECT_EQ(Music().Position(song), 0.0);
    _driver->RunFrames(3);
    EXPECT_NE(Load("Sound/song_a"), song);  // ids are never reused
}

TEST_F(MusicPlayerTest, AMissingSongIsAnErrorNamingIt) {
    auto track = Music().Load("Sound/song_zz");
    ASSERT_FALSE(track);
    EXPECT_NE(track.GetError().Describe().find("Sound/song_zz"), std::string::npos);
    // A failed load leaves no track behind.
    EXPECT_EQ(Music().TrackCount(), 0u);
}

TEST_F(MusicPlayerTest, UnknownIdsAreRefused) {
    // Nothing has been loaded in this test, so no id has been given out.
    EXPECT_FALSE(Music().Play(42));
    EXPECT_FALSE(Music().Pause(42));
    EXPECT_FALSE(Music().Resume(42));
    EXPECT_FALSE(Music().Stop(42));
    EXPECT_FALSE(Music().IsPlaying(42));
    EXPECT_EQ(Music().Duration(42), 0.0);
}

}  // namespace
