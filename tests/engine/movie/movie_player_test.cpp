/*
 * Plays small generated movies through PlayFullScreenMovie and checks what the screen was given
 * and what the result reports. MovieTest writes a movie into a temporary assets folder, and the
 * player finds it there through the resource loader. FrameRecorder stands in for the screen and
 * keeps what it is shown, for the test to examine afterwards. Most runs are not in real time, so
 * they do not wait for frames to fall due.
 */
#include "engine/movie/movie_player.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/resources/resource_loader.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_movie.h"

namespace {

using engine::MovieFrame;
using engine::MovieOptions;

// The screen is not owned and may be null; without a cancel test the movie runs to its end.
MovieOptions Options(engine::MovieScreen* screen, bool realTime, std::function<bool()> cancel = {}) {
    MovieOptions options;
    options.screen = screen;
    options.realTime = realTime;
    options.cancel = std::move(cancel);
    return options;
}

// Keeps the time of each frame, but folds the checks of its pixels into flags, so one bad frame
// leaves sizesOk or opaque false for the rest of the movie.
class FrameRecorder final : public engine::MovieScreen {
public:
    void BeginMovie(int width, int height) override {
        begunWidth = width;
        begunHeight = height;
    }
    void PresentFrame(const MovieFrame& frame) override {
        seconds.push_back(frame.seconds);
        // Four bytes for each pixel with no padding between rows: 64 * 48 * 4 = 12288.
        sizesOk = sizesOk && frame.rgba.size() == static_cast<std::size_t>(frame.width) * frame.height * 4;
        opaque = opaque && frame.rgba[3] == 255;
        long sum = 0;
        for (std::uint8_t value : frame.rgba) sum += value;
        lit = lit || sum > 0;
    }
    void EndMovie() override { ended = true; }

    int begunWidth = 0;
    int begunHeight = 0;
    std::vector<double> seconds;
    bool sizesOk = true;
    bool opaque = true;
    bool lit = false;
    bool ended = false;
};

class MovieTest : public ::testing::Test {
protected:
    // A 64x48 test picture at 10 frames per second with a tone, as the logo movie would be.
    void MakeMovie(double seconds) {
        testing_support::TestMovie movie;
        // Rounded, not cut off, so a product just below a whole number loses no frame: 0.5 s at 10
        // frames per second is 5.
        movie.frames = static_cast<int>(std::lround(seconds * movie.framesPerSecond));
        // The factors keep each channel within a byte: at most 63 * 4 = 252, 47 * 5 = 235 and, for
        // ten frames, 9 * 20 = 180.
        movie.picture = [](int frame, int x, int y) {
            return testing_support::Rgb{static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 5),
                                        static_cast<std::uint8_t>(frame * 20)};
        };
        movie.toneHertz = 440.0;
        ASSERT_TRUE(testing_support::WriteTestMovie(_assets.Path() / "StreamingAssets" / "logo.mp4", movie));
    }

    // Declared before the loader, which is built from its path; members are initialised in this
    // order.
    testing_support::TempFolder _assets;
    engine::ResourceLoader _resources{_assets.Path()};
};

TEST_F(MovieTest, EveryFrameDecodesAndTheLengthIsRight) {
    MakeMovie(1.0);
    FrameRecorder screen;
    auto played = engine::PlayFullScreenMovie(_resources, "StreamingAssets/logo", Options(&screen, false));
    ASSERT_TRUE(played) << played.GetError().Describe();
    EXPECT_EQ(played.Value().width, 64);
    EXPECT_EQ(played.Value().height, 48);
    EXPECT_EQ(played.Value().frames, 10u);
    EXPECT_NEAR(played.Value().durationSeconds, 1.0, 0.05);
    // The time at which the last frame starts, not the end: the tenth frame begins at 9 * 0.1 s
    // and shows until 1.0 s.
    EXPECT_NEAR(played.Value().lastFrameSeconds, 0.9, 1e-6);
    EXPECT_FALSE(played.Value().cancelled);

    EXPECT_EQ(screen.begunWidth, 64);
    EXPECT_EQ(screen.begunHeight, 48);
    ASSERT_EQ(screen.seconds.size(), 10u);
    // Frames must come in order and evenly spaced, starting from zero.
    for (std::size_t i = 0; i < screen.seconds.size(); ++i)
        EXPECT_NEAR(screen.seconds[i], 0.1 * static_cast<double>(i), 1e-6) << i;
    EXPECT_TRUE(screen.sizesOk);
    EXPECT_TRUE(screen.opaque);
    EXPECT_TRUE(screen.lit);
    EXPECT_TRUE(screen.ended);
}

TEST_F(MovieTest, WithoutAScreenFramesAreStillCounted) {
    MakeMovie(0.5);
    // With no screen the frames are decoded and counted but shown nowhere.
    auto played = engine::PlayFullScreenMovie(_resources, "StreamingAssets/logo", Options(nullptr, false));
    ASSERT_TRUE(played) << played.GetError().Describe();
    EXPECT_EQ(played.Value().frames, 5u);
}

TEST_F(MovieTest, TheCancelTestEndsTheMovie) {
    MakeMovie(1.0);
    FrameRecorder screen;
    // Turns true once the third frame has been presented, so the count of exactly 3 below shows
    // that the player asks before it goes on to a fourth.
    const auto cancel = [&screen] { return screen.seconds.size() >= 3; };
    auto played =
        engine::PlayFullScreenMovie(_resources, "StreamingAssets/logo", Options(&screen, false, cancel));
    ASSERT_TRUE(played);
    EXPECT_TRUE(played.Value().cancelled);
    EXPECT_EQ(played.Value().frames, 3u);
    // A cancelled movie still has to tell the screen that it is over.
    EXPECT_TRUE(screen.ended);
}

// With sound asked for: it is decoded and converted, and heard where there is a device.
TEST_F(MovieTest, RealTimePlayShowsFramesWhenTheyAreDue) {
    MakeMovie(0.5);
    // The final 0 leaves a driver that is already set in the environment as it is.
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // a silent output, where a machine has no sound card
    FrameRecorder screen;
    const auto start = std::chrono::steady_clock::now();
    auto played = engine::PlayFullScreenMovie(_resources, "StreamingAssets/logo", Options(&screen, true));
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_TRUE(played);
    EXPECT_EQ(played.Value().frames, 5u);
    EXPECT_GE(elapsed, 0.49);  // the last frame is due at 0.4 s and shows for 0.1 s
    // A wide upper limit, so that a slow machine passes while a player that hangs on its sound or
    // its clock does not.
    EXPECT_LT(elapsed, 2.0);
}

TEST_F(MovieTest, MissingAndBrokenMoviesAreErrorsNamingThem) {
    auto missing = engine::PlayFullScreenMovie(_resources, "StreamingAssets/none", Options(nullptr, false));
    ASSERT_FALSE(missing);
    // No file was found, so the error can only name the path that was asked for; the broken movie
    // below is named by its file.
    EXPECT_NE(missing.GetError().Describe().find("StreamingAssets/none"), std::string::npos);

    std::filesystem::create_directories(_assets.Path() / "StreamingAssets");
    std::ofstream(_assets.Path() / "StreamingAssets" / "broken.mp4") << "not a movie";
    auto broken = engine::PlayFullScreenMovie(_resources, "StreamingAssets/broken", Options(nullptr, false));
    ASSERT_FALSE(broken);
    EXPECT_NE(broken.GetError().Describe().find("broken.mp4"), std::string::npos);
}

}  // namespace
