// The renderer as the movie player's screen: frames full screen in the canvas's letterbox, in the
// headless offscreen surface as in a window, and screenshots taken by the movie's own clock.
#include <gtest/gtest.h>

#include "engine/movie/movie_player.h"
#include "engine/object/node.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "tests/engine/render/render_fixture.h"
#include "tests/support/test_movie.h"

namespace engine {
namespace {

using namespace render_test;

class MovieScreenTest : public ::testing::Test {
protected:
    testing_support::TempFolder _root;
};

// A 4:3 movie at 10 frames a second: half a second of red, then half a second of blue.
::testing::AssertionResult MakeRedThenBlue(const std::filesystem::path& file) {
    testing_support::TestMovie movie;
    movie.picture = [](int frame, int, int) {
        return frame < 5 ? testing_support::Rgb{255, 0, 0} : testing_support::Rgb{0, 0, 255};
    };
    return testing_support::WriteTestMovie(file, movie);
}

TEST_F(MovieScreenTest, FramesShowFullScreenInTheLetterboxAndScreenshotsGoByTheMoviesClock) {
    ASSERT_TRUE(MakeRedThenBlue(_root.Path() / "StreamingAssets" / "colours.mp4"));
    RuntimeOptions options = OptionsIn(_root.Path(), 1600, 720);  // wider than the canvas: bars
    // The world stands at 0.1 s when the movie begins: 0.35 s is 0.25 s into it, 0.85 s 0.75 s.
    options.screenshots = {{_root.Path() / "red.png", 0.35}, {_root.Path() / "blue.png", 0.85}};
    HeadlessDriver driver(options);
    driver.Start();
    driver.GetWorld().CreateNode("bg")->AddComponent<Image>()->SetColor({0.0f, 1.0f, 0.0f, 1.0f});
    driver.RunFrames(6);
    Renderer& renderer = *Renderer::Active();

    MovieOptions movie;
    movie.screen = &renderer;
    movie.realTime = false;
    auto played =
        PlayFullScreenMovie(*driver.GetWorld().GetServices().resources, "StreamingAssets/colours", movie);
    ASSERT_TRUE(played) << played.GetError().Describe();
    EXPECT_EQ(played.Value().frames, 10u);

    // The 1280x720 canvas sits in the middle of 1600 pixels; the 4:3 movie fills 960x720 of it.
    const auto check = [](const Bitmap& shot, Rgba colour, const char* name) {
        ASSERT_EQ(shot.Width(), 1600) << name;
        EXPECT_TRUE(Near(shot.At(800, 360), colour, 12))
            << name << " " << testing::PrintToString(shot.At(800, 360));
        EXPECT_TRUE(Near(shot.At(330, 20), colour, 12)) << name << " just inside the picture";
        EXPECT_EQ(shot.At(310, 360), kBlack) << name << " the bar left of the picture";
        EXPECT_EQ(shot.At(1290, 700), kBlack) << name << " and right of it";
    };
    for (const auto& [file, colour] : {std::pair{"red.png", kRed}, std::pair{"blue.png", kBlue}}) {
        auto shot = Bitmap::Load(_root.Path() / file);
        ASSERT_TRUE(shot) << file;
        check(shot.Value(), colour, file);
    }
    auto last = renderer.Capture();
    ASSERT_TRUE(last);
    check(last.Value(), kBlue, "the offscreen surface after the movie");

    driver.RunFrames(1);  // the canvas is back
    auto after = renderer.Capture();
    ASSERT_TRUE(after);
    EXPECT_EQ(after.Value().At(800, 360), kGreen);
}

TEST_F(MovieScreenTest, AnOffRendererShowsNothingAndTheMovieStillRunsToItsEnd) {
    ASSERT_TRUE(MakeRedThenBlue(_root.Path() / "StreamingAssets" / "colours.mp4"));
    HeadlessDriver driver(OptionsIn(_root.Path()));
    driver.Start();
    driver.GetWorld().CreateNode("bg")->AddComponent<Image>()->SetColor({0.0f, 1.0f, 0.0f, 1.0f});
    driver.RunFrames(1);
    Renderer& renderer = *Renderer::Active();
    renderer.SetEnabled(false);
    MovieOptions movie;
    movie.screen = &renderer;
    movie.realTime = false;
    auto played =
        PlayFullScreenMovie(*driver.GetWorld().GetServices().resources, "StreamingAssets/colours", movie);
    ASSERT_TRUE(played);
    EXPECT_EQ(played.Value().frames, 10u);
    EXPECT_FALSE(played.Value().cancelled);
    auto frame = renderer.Capture();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame.Value().At(640, 360), kGreen);
}

}  // namespace
}  // namespace engine
