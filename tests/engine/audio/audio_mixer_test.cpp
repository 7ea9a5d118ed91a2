// The mixer path, on SDL's dummy output (which consumes sound in real time, silently).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/music_player.h"
#include "engine/object/world.h"
#include "engine/resources/resource_loader.h"
#include "tests/engine/audio/wav_file.h"
#include "tests/support/object_frame.h"
#include "tests/support/temp_folder.h"

namespace {

TEST(AudioMixer, ClipsPlayOnMixerChannelsAndEndByThemselves) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testing_support::TempFolder assets;
    testing_support::WriteWav(assets.Path() / "Sound" / "tick.wav", 0.1);
    engine::ResourceLoader resources(assets.Path());
    engine::World world;
    engine::AudioSystem audio(world, resources, false);
    if (audio.IsSilent()) GTEST_SKIP() << "no dummy audio output in this SDL";

    auto clip = audio.LoadClip("Sound/tick");
    ASSERT_TRUE(clip) << clip.GetError().Describe();
    EXPECT_NEAR(clip.Value()->DurationSeconds(), 0.1, 0.01);
    auto* source = world.CreateNode("speaker")->AddComponent<engine::AudioSource>();
    source->SetClip(clip.Value());
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    source->Pause();
    EXPECT_TRUE(source->IsPaused());
    source->Resume();
    for (int frame = 0; frame < 100 && source->IsPlaying(); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        testing_support::RunObjectFrame(world, 0.01);
        audio.PollEvents();
    }
    EXPECT_FALSE(source->IsPlaying());
    unsetenv("SDL_AUDIODRIVER");
}

// SDL_mixer's WAV decoder seeks to whole seconds only: a song started at a point between is
// decoded from the second before, and the heard clock must start there too, or every note of the
// play sits that far from its beat.
TEST(AudioMixer, TheHeardClockStartsWhereTheDecoderStarts) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testing_support::TempFolder assets;
    testing_support::WriteWav(assets.Path() / "Sound" / "song.wav", 3.0, 44100);
    engine::ResourceLoader resources(assets.Path());
    engine::World world;
    engine::AudioSystem audio(world, resources, false);
    if (audio.IsSilent()) GTEST_SKIP() << "no dummy audio output in this SDL";
    engine::MusicPlayer& music = audio.Music();
    auto song = music.Load("Sound/song");
    ASSERT_TRUE(song) << song.GetError().Describe();
    for (const double start : {0.0, 0.013, 0.25, 1.5, 1.0}) {
        ASSERT_TRUE(music.Play(song.Value(), false, start));
        const double heardFrom = music.HeardPosition(song.Value()) + music.OutputLatency();
        // The decoder may have read a buffer or two ahead since, never less than where it started.
        const double decoded = music.Position(song.Value());
        EXPECT_LE(heardFrom, decoded + 0.001) << "asked to start at " << start;
        EXPECT_GT(heardFrom, decoded - 0.1) << "asked to start at " << start;
        EXPECT_LE(heardFrom, start + 0.001) << "asked to start at " << start;
    }
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
