#include "play/note_clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/audio/music_clock.h"

namespace {

using Framework::UI::NoteClock;

struct Device {
    const char* name;
    double ppm;           // how much faster the device's clock runs than the system's
    double latency;       // from the frame that starts the music to its first sample heard
    double frameSeconds;  // of the frame clock
    double jitter;        // frames vary at random by up to this share
};

class NoteClockOnADevice : public testing::TestWithParam<Device> {};

// A whole song of frames: the device plays the music from the moment it is started, heard its
// latency later, its clock drifting against the system's, and reports where it is with an error
// of a few milliseconds; the music's heard clock follows the reports and the notes' clock follows
// the heard clock, as a play does.
// The notes' clock must settle on the music heard, stay there to the last minute, and never move
// by more than a small share of a frame against the frame clock.
TEST_P(NoteClockOnADevice, SettlesOnTheMusicHeardWithoutAStepOrDrift) {
    const Device device = GetParam();
    constexpr double kSongSeconds = 180.0;
    constexpr double kMusicStart = 1.5;     // the play's moment the song is started at
    constexpr double kReportNoise = 0.003;  // the mixer's report is off by up to this
    constexpr double kSettled = 0.0015;     // how close to the music heard the notes must stay
    std::mt19937 random(7);
    std::uniform_real_distribution<double> vary(-1.0, 1.0);

    engine::MusicClock heard;
    NoteClock notes;
    notes.Reset(-device.latency);
    double frameClock = 0.0;
    bool playing = false;
    double firstMinuteWorst = 0.0;
    double lastMinuteWorst = 0.0;
    while (frameClock < kMusicStart + kSongSeconds) {
        const double frame = device.frameSeconds * (1.0 + device.jitter * vary(random));
        frameClock += frame;
        if (frameClock < kMusicStart) {
            notes.Follow(frame, std::nullopt);
            ASSERT_EQ(notes.Offset(), -device.latency) << "no music yet: the notes keep their start";
            continue;
        }
        const double music = (frameClock - kMusicStart) * (1.0 + device.ppm * 1e-6) - device.latency;
        if (playing) {
            // The report is off by however late the audio thread ran.
            heard.Advance(frame, music + kReportNoise * vary(random));
        } else {
            heard.Reset(frameClock - kMusicStart - device.latency);
            playing = true;
        }
        notes.Follow(frame, kMusicStart + heard.Position() - frameClock);
        ASSERT_LE(std::fabs(notes.LastStep()), NoteClock::kMaxSlew * frame + 1e-12)
            << device.name << " at " << frameClock << " s";
        const double off = std::fabs(frameClock + notes.Offset() - kMusicStart - music);
        const double intoSong = frameClock - kMusicStart;
        if (intoSong > 5.0 && intoSong < 65.0) firstMinuteWorst = std::max(firstMinuteWorst, off);
        if (intoSong > kSongSeconds - 60.0) lastMinuteWorst = std::max(lastMinuteWorst, off);
    }
    EXPECT_LT(firstMinuteWorst, kSettled) << device.name;
    EXPECT_LT(lastMinuteWorst, kSettled) << device.name;
    EXPECT_LT(lastMinuteWorst, firstMinuteWorst + 0.0005) << device.name << ": grew from the first minute";
}

INSTANTIATE_TEST_SUITE_P(Devices, NoteClockOnADevice,
                         testing::Values(Device{"fast170_60fps", 170.0, 0.0232, 1.0 / 60.0, 0.0},
                                         Device{"slow170_144fps", -170.0, 0.0232, 1.0 / 144.0, 0.0},
                                         Device{"fast500_30fps_jitter", 500.0, 0.046, 1.0 / 30.0, 0.3},
                                         Device{"exact_60fps_jitter", 0.0, 0.0116, 1.0 / 60.0, 0.3}),
                         [](const testing::TestParamInfo<Device>& param) {
                             return std::string(param.param.name);
                         });

// A music heard far from the notes (a stall of the device) is reached by a slew, never a jump:
// 200 ms behind takes seconds to make up, and every frame moves the notes by at most the bound.
TEST(NoteClock, MakesUpALargeDifferenceBySlewingOnly) {
    constexpr double kFrame = 1.0 / 60.0;
    NoteClock notes;
    notes.Reset(-0.0232);
    int frames = 0;
    while (std::fabs(notes.Offset() - -0.2232) > 1e-4) {
        notes.Follow(kFrame, -0.2232);
        EXPECT_LE(std::fabs(notes.LastStep()), NoteClock::kMaxSlew * kFrame + 1e-15);
        ASSERT_LT(++frames, 60 * 60);
    }
    EXPECT_GE(frames, static_cast<int>(0.1999 / (NoteClock::kMaxSlew * kFrame)));
}

// No target, or a frame of no time (paused), leaves the notes' clock exactly where it is: a
// silent or fixed-clock run keeps the frame clock to the bit.
TEST(NoteClock, StandsStillWithoutATargetOrATimeToMoveIn) {
    NoteClock notes;
    for (int frame = 0; frame < 100; ++frame) notes.Follow(1.0 / 60.0, std::nullopt);
    EXPECT_EQ(notes.Offset(), 0.0);
    EXPECT_EQ(notes.LastStep(), 0.0);
    notes.Reset(-0.01);
    notes.Follow(0.0, 1.0);
    EXPECT_EQ(notes.Offset(), -0.01);
    EXPECT_EQ(notes.LastStep(), 0.0);
}

}  // namespace
