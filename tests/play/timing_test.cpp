// Timing: the moment each note's centre crosses its zone's centre, set against the music's time of
// that note (its slot / 10 s after the music starts, with the neutral note sync), at several frame
// rates and with frame times that vary at random.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/audio/music_player.h"
#include "engine/time/frame_time.h"
#include "tests/play/play_session.h"

namespace play_test {
namespace {

// The last sample of one note, kept between frames so that a crossing which falls between two
// frames can be placed in time.
struct Crossing {
    double previousTime = 0.0;
    double previousAhead = 0.0;  // signed distance past the zone centre, along the note's way
    // Until the first sample is stored, the zeros above are not a real position and must not count
    // as the frame before.
    bool seen = false;
    std::optional<double> at;
};

// The jitter is a share of the frame time: 0.3 stands for 30 %.
struct TimingCase {
    double fps;
    double jitter;
};

class NoteTiming : public ::testing::TestWithParam<TimingCase> {};

TEST_P(NoteTiming, NotesCrossTheirZonesOnTheMusicsBeat) {
    std::vector<ChartNote> lane0, lane1;
    // A slot is a tenth of a second, so these 20 notes are due from 1.0 to 10.5 s into the music.
    // The other lane adds 14, some on the same slot, such as 40.
    for (int slot = 10; slot < 110; slot += 5) lane0.push_back({slot, 0});
    for (int slot = 12; slot < 110; slot += 7) lane1.push_back({slot, 0});
    ui_test::AssetsCopy assets;
    assets.Write("Table/NoteTable.xml", TwoLaneChart(lane0, lane1));
    PlaySetup setup;
    setup.assets = assets.Path();
    setup.lanes = 2;
    setup.fps = GetParam().fps;
    setup.jitter = GetParam().jitter;
    PlaySession play(setup);
    play.StartPlay();
    UIGame& screen = *play.Screen();
    engine::MusicPlayer& music = engine::AudioSystem::Of(play.World())->Music();

    // Keyed by side and slot, because a slot alone can name a note on each side.
    std::map<std::pair<int, int>, Crossing> crossings;
    std::optional<double> musicOrigin;
    const float goalX = screen.GoalNode(0)->LocalPosition().x;
    // The limit of 20 s ends the loop even if the play never reaches its score, and the checks
    // below then report what is lacking.
    while (!screen.LastScore() && play.Now() - screen.StartTime() < 20.0) {
        play.Frames(1);
        const double now = play.Now();
        if (screen.MusicID() >= 0 && music.IsPlaying(screen.MusicID()) && !musicOrigin) {
            // The time on the session's clock at which the music stood at zero, taken once, on the
            // first frame that finds it playing. At 5.01 s with the music at 0.01 s, it is 5.00 s.
            musicOrigin = now - music.Position(screen.MusicID());
        }
        for (int side = 0; side < 2; ++side) {
            for (const stGameUnit* note : screen.ActiveNotes(0, side)) {
                const int slot = note->_unitIndex % 1000;
                Crossing& crossing = crossings[{side, slot}];
                // Multiplying by the direction makes the distance negative before the zone and
                // positive past it on either side, so one test serves both.
                const double ahead = (note->_unitObject.Get()->LocalPosition().x - goalX) * note->Direction();
                // One distance below zero and one at or above it also keep the divisor below
                // greater than zero.
                if (crossing.seen && !crossing.at && crossing.previousAhead < 0.0 && ahead >= 0.0) {
                    // Assumes even motion between the frames. From -3 units at 1.000 s to 1 unit
                    // at 1.016 s, the crossing lies three quarters of the way, at 1.012 s.
                    crossing.at = crossing.previousTime + (0.0 - crossing.previousAhead) /
                                                              (ahead - crossing.previousAhead) *
                                                              (now - crossing.previousTime);
                }
                crossing.seen = true;
                crossing.previousTime = now;
                crossing.previousAhead = ahead;
            }
        }
    }
    ASSERT_TRUE(musicOrigin) << "the music played";

    std::vector<double> errors;
    for (const auto& [key, crossing] : crossings) {
        ASSERT_TRUE(crossing.at) << "the note of slot " << key.second << " crossed its zone";
        errors.push_back(std::fabs(*crossing.at - (*musicOrigin + key.second / 10.0)));
    }
    // A note that never became active has no entry in the map, so the loop above cannot miss it;
    // only this count does.
    ASSERT_EQ(errors.size(), lane0.size() + lane1.size());
    std::sort(errors.begin(), errors.end());
    const double median = errors[errors.size() / 2];
    const double worst = errors.back();
    std::cout << "note timing at " << GetParam().fps << " fps, jitter " << GetParam().jitter * 100
              << " %: median " << median * 1000.0 << " ms, worst " << worst * 1000.0 << " ms over "
              << errors.size() << " notes\n";
    // The median has a fixed limit of 2 ms at any rate, while the worst note may be off by just
    // under a frame: 33.3 ms at 30 frames a second, 6.9 ms at 144.
    EXPECT_LT(median, 0.002);
    EXPECT_LT(worst, 1.0 / GetParam().fps);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, NoteTiming,
                         ::testing::Values(TimingCase{30.0, 0.0}, TimingCase{60.0, 0.0},
                                           TimingCase{144.0, 0.0}, TimingCase{60.0, 0.3}),
                         [](const ::testing::TestParamInfo<TimingCase>& timing) {
                             // Test names must be unique, and two cases run at 60 frames a second,
                             // so the jittered one needs its suffix.
                             return std::to_string(static_cast<int>(timing.param.fps)) + "fps" +
                                    (timing.param.jitter > 0.0 ? "Jittered" : "");
                         });

// How far behind the music a note falls after one hitch, moved by the smoothed frame time (a
// running average) against the frame's own time, which the play screen uses.
TEST(NoteMotion, TheFramesOwnTimeKeepsNotesOnTheMusicAfterAHitchWhereASmoothedTimeFallsBehind) {
    engine::FrameTime time;
    const double speed = 256.0;
    double bySmoothed = 0.0, byOwn = 0.0, worstSmoothed = 0.0, worstOwn = 0.0;
    for (int frame = 0; frame < 600; ++frame) {
        time.Advance(frame == 120 ? 0.1 : 1.0 / 60.0);  // one frame of 100 ms
        bySmoothed += speed * time.SmoothDeltaTime();
        byOwn += speed * time.DeltaTime();
        const double truth = speed * time.Time();
        // Dividing by the speed turns the distance into seconds, so the limits below do not depend
        // on the speed chosen.
        worstSmoothed = std::max(worstSmoothed, std::fabs(truth - bySmoothed) / speed);
        worstOwn = std::max(worstOwn, std::fabs(truth - byOwn) / speed);
    }
    std::cout << "after a 100 ms hitch: smoothed motion is up to " << worstSmoothed * 1000.0
              << " ms off the music, the frame's own time " << worstOwn * 1000.0 << " ms\n";
    // The hitch adds 83.3 ms to an ordinary frame, so a lag above 50 ms is more than half of it.
    EXPECT_GT(worstSmoothed, 0.05) << "the running average lags most of the hitch";
    EXPECT_LT(worstOwn, 0.0001);
}

}  // namespace
}  // namespace play_test
