// The mixer path, on SDL's dummy output (which consumes sound in real time, silently).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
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

}  // namespace
