/*
 * Checks audio sources, clips and the listener in a headless run, where no sound is put out and
 * playback is followed by the frame clock. The fixture writes a beep of 0.5 s and starts a driver
 * with a fixed step, so a play position is simply frames times step. Tests fetch the audio system
 * from the driver's world, give a source a clip from it, and run frames between calls to see how
 * the states change. The log is captured as well, since the silent system must announce itself
 * just once.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/runtime/headless_driver.h"
#include "tests/engine/audio/wav_file.h"
#include "tests/support/temp_folder.h"

namespace {

using engine::AudioSource;
using engine::AudioSystem;
using engine::LogCapture;
using engine::LogLevel;

// 50 frames make a second, so the 0.5 s beep lasts 25 frames.
constexpr double kStep = 0.02;

class AudioSilentTest : public ::testing::Test {
protected:
    AudioSilentTest() {
        testing_support::WriteWav(_assets.Path() / "Sound" / "beep.wav", 0.5);
        engine::RuntimeOptions options;
        options.assetsRoot = _assets.Path();
        options.dataFolder = _assets.Path() / "data";
        _driver = std::make_unique<engine::HeadlessDriver>(options, kStep);
        _driver->Start();
    }

    AudioSystem& Audio() { return *AudioSystem::Of(_driver->GetWorld()); }
    // The component belongs to a node in the driver's world, so the reference holds only until
    // that node is destroyed.
    AudioSource& NewSource() {
        return *_driver->GetWorld().CreateNode("speaker")->AddComponent<AudioSource>();
    }

    testing_support::TempFolder _assets;
    LogCapture _log;  // before the driver: the audio system speaks as it is made
    std::unique_ptr<engine::HeadlessDriver> _driver;
};

TEST_F(AudioSilentTest, AHeadlessRunIsSilentAndSaysSoOnce) {
    ASSERT_NE(AudioSystem::Of(_driver->GetWorld()), nullptr);
    EXPECT_TRUE(Audio().IsSilent());
    AudioSource& source = NewSource();
    source.SetClip(Audio().LoadClip("Sound/beep").Value());
    source.Play();
    // 0.6 s, which takes the beep past its end, so starting, playing and ending together may add
    // no second warning.
    _driver->RunFrames(30);
    EXPECT_EQ(_log.Count(LogLevel::Warning, "Audio"), 1u);
    EXPECT_EQ(_log.Count(LogLevel::Error, "Audio"), 0u);
}

TEST_F(AudioSilentTest, ClipsAreNamedByPathAndLoadedOnce) {
    auto first = Audio().LoadClip("Sound/beep");
    ASSERT_TRUE(first) << first.GetError().Describe();
    EXPECT_EQ(first.Value()->Name(), "Sound/beep");
    EXPECT_NEAR(first.Value()->DurationSeconds(), 0.5, 1e-3);
    // The same path gives back the same clip object, not an equal copy.
    EXPECT_EQ(Audio().LoadClip("Sound/beep").Value(), first.Value());

    auto missing = Audio().LoadClip("Sound/none");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.GetError().Describe().find("Sound/none"), std::string::npos);
}

TEST_F(AudioSilentTest, PlayPauseResumeAndStopKeepTheirStatesByTheFrameClock) {
    AudioSource& source = NewSource();
    source.SetClip(Audio().LoadClip("Sound/beep").Value());
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    _driver->RunFrames(10);
    // 10 frames of 0.02 s; the tolerance allows for rounding in the sum.
    EXPECT_NEAR(source.Time(), 0.2, 1e-4);

    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.IsPaused());
    // Time passes while the source is paused, and its position must stay at 0.2.
    _driver->RunFrames(10);
    EXPECT_NEAR(source.Time(), 0.2, 1e-4);

    source.Resume();
    EXPECT_TRUE(source.IsPlaying());
    _driver->RunFrames(10);
    EXPECT_NEAR(source.Time(), 0.4, 1e-4);
    _driver->RunFrames(6);  // past 0.5 s: a clip played once ends by itself
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FALSE(source.IsPaused());

    // The source has ended by now, so Play starts again from 0 and the position below is 0.8 - 0.5
    // = 0.3.
    source.SetLoop(true);
    source.Play();
    _driver->RunFrames(40);  // 0.8 s of a 0.5 s loop
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.3, 1e-3);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.0);
}

TEST_F(AudioSilentTest, PlayWithoutAClipDoesNothing) {
    AudioSource& source = NewSource();
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    // Resume continues only what was paused, so it cannot start a source that never played.
    source.Resume();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSilentTest, TemplatesConfigureSourcesAndRefuseBadVolumes) {
    engine::TemplateLibrary& templates = _driver->GetRuntime().Templates();
    auto checked = templates.Parse(R"(<node name="music">
  <AudioSource clip="Sound/beep" loop="true" volume="0.5" playOnStart="true"/>
</node>)",
                                   "Prefabs/music.xml");
    ASSERT_TRUE(checked) << checked.GetError().Describe();
    engine::Node* node = templates.Instantiate(*checked.Value(), _driver->GetWorld());
    _driver->RunFrames(1);
    auto* source = node->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    ASSERT_NE(source->Clip(), nullptr);
    EXPECT_EQ(source->Clip()->Name(), "Sound/beep");
    EXPECT_TRUE(source->Loop());
    EXPECT_FLOAT_EQ(source->Volume(), 0.5f);
    EXPECT_TRUE(source->IsPlaying());

    // The volume is refused while parsing, before any node exists, and the error names the line of
    // the element.
    auto bad =
        templates.Parse("<node name=\"x\">\n  <AudioSource volume=\"2\"/>\n</node>", "Prefabs/bad.xml");
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.GetError().Describe(), "Prefabs/bad.xml:2: volume must lie between 0 and 1");
}

TEST_F(AudioSilentTest, ASourceThatGoesStopsAndLeavesTheAudioSystem) {
    AudioSource& source = NewSource();
    source.SetClip(Audio().LoadClip("Sound/beep").Value());
    // Looped, so the source cannot end by itself and is still playing when its node is destroyed.
    source.SetLoop(true);
    source.Play();
    _driver->GetWorld().Destroy(source.GetNode());
    _driver->RunFrames(3);  // the system must not touch the destroyed source
    EXPECT_EQ(_driver->GetWorld().FindNode("speaker"), nullptr);
}

TEST_F(AudioSilentTest, AnEnabledListenerSetsTheMasterVolume) {
    EXPECT_FLOAT_EQ(Audio().MasterVolume(), 1.0f);
    auto* ears = _driver->GetWorld().CreateNode("camera")->AddComponent<engine::AudioListener>();
    ears->SetVolume(0.25f);
    // The master volume is read after a frame has run, here and after each later change to the
    // listener.
    _driver->RunFrames(1);
    EXPECT_FLOAT_EQ(Audio().MasterVolume(), 0.25f);
    ears->SetEnabled(false);  // no listener enabled: full volume, never silence
    _driver->RunFrames(1);
    EXPECT_FLOAT_EQ(Audio().MasterVolume(), 1.0f);
    ears->SetEnabled(true);
    _driver->GetWorld().Destroy(ears->GetNode());
    _driver->RunFrames(2);
    EXPECT_FLOAT_EQ(Audio().MasterVolume(), 1.0f);
}

}  // namespace
