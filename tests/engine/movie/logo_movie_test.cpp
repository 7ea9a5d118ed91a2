// The logo movie on screen: the game's executable, headless on a fixed clock, shows the movie's
// frames full screen while it plays, so a screenshot during the logo is a frame of the movie; and
// it decodes the movie to its end before the title comes. FFmpeg is loaded only for the movie, and
// without it the logo is skipped.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>

#include "engine/movie/movie_decoder.h"
#include "engine/render/bitmap.h"
#include "tests/support/game_process.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

const std::filesystem::path kAssets = std::filesystem::path(NUKLETS_SOURCE_DIR) / "assets";

// The mean difference per channel between a frame and a movie picture over a grid of points.
double Difference(const Bitmap& shot, const MovieFrame& picture) {
    double total = 0.0;
    int samples = 0;
    for (int y = 8; y < picture.height; y += 31) {
        for (int x = 8; x < picture.width; x += 37) {
            const Rgba p = shot.At(x, y);
            const std::uint8_t* q =
                picture.rgba.data() + (static_cast<std::size_t>(y) * picture.width + x) * 4;
            total += std::abs(p.r - q[0]) + std::abs(p.g - q[1]) + std::abs(p.b - q[2]);
            samples += 3;
        }
    }
    return total / samples;
}

// The game headless on a fixed clock for `frames` frames from a fresh start, after `environment`
// (shell assignments put before the command).
testing_support::ProcessRun RunGame(const std::filesystem::path& folder, int frames,
                                    const std::string& arguments, const std::string& environment = "") {
    return testing_support::RunCommand(
        folder, environment + " " + NUKLETS_GAME_EXE + " --headless --fixed-dt 0.0166667 --frames " +
                    std::to_string(frames) + " --data-dir " + (folder / "data").string() + " --assets " +
                    kAssets.string() + " " + arguments);
}

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(LogoMovie, AScreenshotDuringTheLogoIsAFrameOfTheMovieAndTheTitleFollows) {
    testing_support::TempFolder folder;
    const std::filesystem::path shot = folder.Path() / "logo.png";
    const testing_support::ProcessRun run =
        RunGame(folder.Path(), 150, "--screenshot " + shot.string() + "@0.6");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_FALSE(Has(run.output, "UICI logo movie")) << "the movie played without errors";
    EXPECT_TRUE(Has(run.output, "SceneMgr TransitionScene OK = INTRO")) << run.output;

    auto frame = Bitmap::Load(shot);
    ASSERT_TRUE(frame) << run.output;
    // The logo screen is black around its logo; the movie's frames are light all over.
    const Rgba corner = frame.Value().At(4, 4);
    EXPECT_GT(corner.r + corner.g + corner.b, 600);

    // It is the movie's picture from about half a second in (the movie starts 0.1 s after the logo).
    auto decoder = MovieDecoder::Open(kAssets / "StreamingAssets" / "QUILLMARSH_Logo_Movie.mp4", false);
    ASSERT_TRUE(decoder) << decoder.GetError().Describe();
    MovieFrame picture;
    double best = std::numeric_limits<double>::max();
    double bestSeconds = -1.0;
    while (true) {
        auto next = decoder.Value()->NextFrame(picture, {});
        ASSERT_TRUE(next);
        if (!next.Value()) break;
        if (const double difference = Difference(frame.Value(), picture); difference < best) {
            best = difference;
            bestSeconds = picture.seconds;
        }
    }
    EXPECT_LT(best, 3.0);
    EXPECT_NEAR(bestSeconds, 0.5, 0.1);
}

// The dynamic loader's own account of the libraries it opened: none of FFmpeg's up to the first
// frame (its click sound is a WAV read from its header), and they come with the logo's movie.
TEST(LogoMovie, FfmpegIsLoadedForTheMovieNotAtStart) {
    testing_support::TempFolder folder;
    const testing_support::ProcessRun first = RunGame(folder.Path(), 1, "", "LD_DEBUG=files");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_TRUE(Has(first.output, "file=libSDL2-2.0.so.0")) << "the loader's account is in the output";
    EXPECT_FALSE(Has(first.output, "file=libav")) << first.output;

    const testing_support::ProcessRun logo = RunGame(folder.Path(), 10, "", "LD_DEBUG=files");
    ASSERT_EQ(logo.exitCode, 0) << logo.output;
    EXPECT_TRUE(Has(logo.output, "file=libavcodec.so")) << logo.output;
}

// Without one of FFmpeg's libraries the logo's movie is skipped with a line that names it, and the
// title follows as after the movie.
TEST(LogoMovie, WithoutFfmpegTheLogoIsSkippedAndTheTitleFollows) {
    testing_support::TempFolder folder;
    const std::filesystem::path shot = folder.Path() / "logo.png";
    const testing_support::ProcessRun run =
        RunGame(folder.Path(), 150, "--screenshot " + shot.string() + "@0.2",
                std::string("ASAN_OPTIONS=$ASAN_OPTIONS:verify_asan_link_order=0 LD_PRELOAD=") +
                    NUKLETS_PRELOAD_WITHOUT_SWSCALE);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(
        Has(run.output, "WARN: Movie - FFmpeg is not available: cannot load libswscale-not-installed.so"))
        << run.output;
    EXPECT_TRUE(Has(run.output, "UICI logo movie : ")) << run.output;
    EXPECT_TRUE(Has(run.output, "SceneMgr TransitionScene OK = INTRO")) << run.output;
    auto frame = Bitmap::Load(shot);
    ASSERT_TRUE(frame) << run.output;
    const Rgba corner = frame.Value().At(4, 4);
    EXPECT_LT(corner.r + corner.g + corner.b, 60) << "the logo screen, not a movie picture";
}

}  // namespace
}  // namespace engine
