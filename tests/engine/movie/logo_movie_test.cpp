// The logo movie on screen: the game's executable, headless on a fixed clock, shows the movie's
// frames full screen while it plays, so a screenshot during the logo is a frame of the movie; and
// it decodes the movie to its end before the title comes.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "engine/movie/movie_decoder.h"
#include "engine/render/bitmap.h"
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

TEST(LogoMovie, AScreenshotDuringTheLogoIsAFrameOfTheMovieAndTheTitleFollows) {
    testing_support::TempFolder folder;
    const std::filesystem::path shot = folder.Path() / "logo.png";
    const std::filesystem::path output = folder.Path() / "output.txt";
    const std::string command = std::string(NUKLETS_GAME_EXE) +
                                " --headless --fixed-dt 0.0166667 --frames 150" + " --data-dir " +
                                (folder.Path() / "data").string() + " --assets " + kAssets.string() +
                                " --screenshot " + shot.string() + "@0.6 > " + output.string() + " 2>&1";
    const int status = std::system(command.c_str());
    std::ostringstream printed;
    printed << std::ifstream(output).rdbuf();
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << printed.str();
    EXPECT_EQ(printed.str().find("UICI logo movie"), std::string::npos) << "the movie played without errors";
    EXPECT_NE(printed.str().find("SceneMgr TransitionScene OK = INTRO"), std::string::npos) << printed.str();

    auto frame = Bitmap::Load(shot);
    ASSERT_TRUE(frame) << printed.str();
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

}  // namespace
}  // namespace engine
