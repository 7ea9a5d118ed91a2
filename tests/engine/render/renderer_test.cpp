/*
 * Draws small scenes offscreen and reads single pixels back to check what the renderer made of
 * them. In the fixture tests textures are written first, Build adds nodes from markup, Frame
 * draws, and PixelAt reads the last frame at a position measured from the middle of the view, with
 * y upwards. Changes made to a component between two Frame calls show in the second. The tests of
 * screenshots and of skipped frames run a HeadlessDriver instead and read saved or captured
 * bitmaps by pixel, and the last test starts the game itself as a child process.
 */
#include "engine/render/renderer.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdlib>
#include <fstream>

#include "engine/core/log.h"
#include "engine/runtime/command_line.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "tests/engine/render/render_fixture.h"
#include "tests/support/file_text.h"

namespace engine {
namespace {

using namespace render_test;

// 30x30: red 10-pixel corners, green edges, a blue centre.
Bitmap NineSliceChart() {
    // Everything starts green, so the fills below leave green only in the four edge strips between
    // the corners.
    Bitmap chart(30, 30, kGreen);
    chart.Fill(10, 10, 10, 10, kBlue);
    // Squares starting at 0 and 20 end flush with the borders of the 30-pixel picture, so a border
    // of 10 cuts it exactly where the colours change.
    for (int x : {0, 20}) {
        for (int y : {0, 20}) chart.Fill(x, y, 10, 10, kRed);
    }
    return chart;
}

TEST(RenderRenderer, DrawsColoursSpritesFillsAndNineSlices) {
    RenderFixture fixture;
    fixture.WriteTexture("test/chart", NineSliceChart());
    fixture.WriteTexture("test/white", Bitmap(8, 8, {255, 255, 255, 255}));
    // A position is the middle of its node: "plain" at -400,200 with size 200,100 spans x -500 to
    // -300 and y 150 to 250. The sample points below are worked out from such spans.
    fixture.Build(R"(
        <node name="ui">
          <Canvas/>
          <node name="plain" position="-400,200" size="200,100"><Image color="#ff0000"/></node>
          <node name="tinted" position="-100,200" size="100,100"><Image sprite="test/white" color="#00ff00"/></node>
          <node name="half" position="200,200" size="200,100">
            <Image sprite="test/white" type="filled" fillMethod="horizontal" fillAmount="0.5" color="#0000ff"/>
          </node>
          <node name="sliced" position="-300,-150" size="300,150"><Image sprite="test/chart" border="10"/></node>
          <node name="radial" position="250,-150" size="200,200">
            <Image sprite="test/white" type="filled" fillMethod="radial" fillAmount="0.25"/>
          </node>
        </node>)");
    fixture.Frame();
    EXPECT_EQ(fixture.PixelAt({-400, 200}), kRed);
    // 50 units left of the plain image, whose left side is at -500, so the background shows.
    EXPECT_EQ(fixture.PixelAt({-550, 200}), kBlack);
    // The texture is white and the colour green: the colour multiplies the texture.
    EXPECT_EQ(fixture.PixelAt({-100, 200}), kGreen);
    // Filled from the left: the left half only.
    EXPECT_EQ(fixture.PixelAt({150, 200}), kBlue);
    // The node spans x 100 to 300 and half of it ends at 200, so 150 is filled and 250 is not.
    EXPECT_EQ(fixture.PixelAt({250, 200}), kBlack);
    // 9-slice: corners keep their 10 units, edges and centre stretch.
    EXPECT_EQ(fixture.PixelAt({-445, -222}), kRed);    // lower-left corner
    // The box spans x -450 to -150 and y -225 to -75. This point is 5 units from the right side
    // and 3 from the top, inside the 10-unit corner.
    EXPECT_EQ(fixture.PixelAt({-155, -78}), kRed);     // upper-right corner
    EXPECT_EQ(fixture.PixelAt({-445, -150}), kGreen);  // left edge
    EXPECT_EQ(fixture.PixelAt({-300, -222}), kGreen);  // bottom edge
    EXPECT_EQ(fixture.PixelAt({-300, -150}), kBlue);   // centre
    // 25 units above the bottom side. Stretching the whole picture would make the bottom edge 50
    // units high and show green here, so blue proves that the border is not scaled.
    EXPECT_EQ(fixture.PixelAt({-300, -200}), kBlue);   // still centre: the bottom edge is only 10 high
    // Radial from the top, clockwise, a quarter: the upper-right quadrant.
    const Rgba white{255, 255, 255, 255};
    // The node's middle is (250, -150). The four samples lie 50 units from it both ways, one in
    // each quadrant, and a fill of 0.25 is a turn of 90 degrees.
    EXPECT_EQ(fixture.PixelAt({300, -100}), white);
    EXPECT_EQ(fixture.PixelAt({200, -100}), kBlack);
    EXPECT_EQ(fixture.PixelAt({300, -200}), kBlack);
    EXPECT_EQ(fixture.PixelAt({200, -200}), kBlack);

    Image* radial = fixture.World().FindNode("radial")->GetComponent<Image>();
    // Three quarters the other way round leave only the upper-right quadrant empty, so each of the
    // four samples flips. Clockwise, the empty quadrant would be the upper left, which tells the
    // two directions apart.
    radial->SetFillAmount(0.75f);
    radial->SetFillClockwise(false);  // counter-clockwise from the top: upper left, lower left, lower right
    fixture.Frame();
    EXPECT_EQ(fixture.PixelAt({300, -100}), kBlack);
    EXPECT_EQ(fixture.PixelAt({200, -100}), white);
    EXPECT_EQ(fixture.PixelAt({200, -200}), white);
    EXPECT_EQ(fixture.PixelAt({300, -200}), white);
}

TEST(RenderRenderer, CanvasesDrawBySortingOrderAndEffectsSitBetweenScreenAndPopups) {
    RenderFixture fixture;
    // The popup is built first although it must end up on top, so the order of building cannot
    // explain the result.
    fixture.Build(R"(
        <node name="popup"><Canvas sortingOrder="10"/>
          <node name="panel" size="100,100"><Image color="#ff0000"/></node></node>)");
    // No canvas holds this node. It reaches 200 units from the middle, past the panel's 50, which
    // leaves x 150 to show it against the screen. The canvases of order 3 lie outside it, so
    // nothing here says how it sorts against them.
    fixture.Build(R"(<node name="effect" size="400,400"><Image color="#0000ff"/></node>)");
    fixture.Build(
        R"(<node name="screen"><Canvas sortingOrder="0"/><node name="bg"><Image color="#00ff00"/></node></node>)");
    // Equal orders: the later in the hierarchy draws over the earlier.
    fixture.Build(R"(<node name="a"><Canvas sortingOrder="3"/>
        <node name="ia" position="500,300" size="50,50"><Image color="#ff00ff"/></node></node>)");
    fixture.Build(R"(<node name="b"><Canvas sortingOrder="3"/>
        <node name="ib" position="500,300" size="50,50"><Image color="#ffff00"/></node></node>)");
    fixture.Frame();
    EXPECT_EQ(fixture.PixelAt({0, 0}), kRed);      // popup over the effect
    EXPECT_EQ(fixture.PixelAt({150, 0}), kBlue);   // effect over the screen
    // The "bg" node has no size in the markup and still covers this point, far from the middle.
    EXPECT_EQ(fixture.PixelAt({500, 0}), kGreen);  // the screen
    EXPECT_EQ(fixture.PixelAt({500, 300}), (Rgba{255, 255, 0, 255}));

    // At -1 the popup drops below the screen of order 0 as well, so its red panel is covered
    // twice.
    fixture.World().FindNode("popup")->GetComponent<Canvas>()->SetSortingOrder(-1);
    fixture.Frame();
    EXPECT_EQ(fixture.PixelAt({0, 0}), kBlue);  // now under the effect
}

TEST(RenderRenderer, AMissingTextureShowsChecksAndIsReportedOncePerPath) {
    // Made before the fixture, so that messages from its setup are captured too.
    LogCapture log;
    RenderFixture fixture;
    fixture.Build(R"(
        <node name="ui"><Canvas/>
          <node name="a" position="-200,0" size="160,160"><Image sprite="nowhere/ghost"/></node>
          <node name="b" position="200,0" size="160,160"><Image sprite="nowhere/ghost"/></node>
        </node>)");
    // Two images over three frames give six occasions to report the same path; the count of one
    // below rules out a report per image or per frame.
    for (int i = 0; i < 3; ++i) fixture.Frame();
    EXPECT_EQ(log.Count("FAILED Renderer texture: Textures/nowhere/ghost"), 1u);
    // 4x4 checks, magenta in the upper-left corner.
    EXPECT_EQ(fixture.PixelAt({-260, 60}), kMagenta);
    // Each check is 160 / 4 = 40 units wide. The box starts at x -280, so -260 lies in the first
    // check and -220 in the second.
    EXPECT_EQ(fixture.PixelAt({-220, 60}), kBlack);
    EXPECT_EQ(fixture.PixelAt({140, 60}), kMagenta);
}

TEST(RenderRenderer, WritesTheScreenshotsAskedFor) {
    testing_support::TempFolder folder;
    RuntimeOptions options = OptionsIn(folder.Path());
    CommandLine commandLine;
    bool help = false;
    // Ties the flags to these variables: Parse writes its results into options, which is read
    // further down.
    AddRuntimeFlags(commandLine, options, help);
    // The part after '@' is the time in seconds at which the picture is taken.
    const std::string early = (folder.Path() / "early.png").string() + "@0";
    const std::string late = (folder.Path() / "late.png").string() + "@0.5";
    const std::string never = (folder.Path() / "never.png").string() + "@9";
    // The later time comes first, so each shot must be taken at its own time and not in the order
    // given. The pointers lead into the three strings above, which must outlive the parse.
    const char* argv[] = {"game",        "--screenshot", late.c_str(), "--screenshot",
                          early.c_str(), "--screenshot", never.c_str()};
    ASSERT_TRUE(commandLine.Parse(7, argv));
    ASSERT_EQ(options.screenshots.size(), 3u);
    // The list keeps the command line's order, so its first entry is the late one.
    EXPECT_DOUBLE_EQ(options.screenshots[0].seconds, 0.5);
    // A path without a time is refused. The temporary array lives until the end of the full
    // expression, long enough for Parse to read it.
    EXPECT_FALSE(commandLine.Parse(3, std::array<const char*, 3>{"game", "--screenshot", "shot.png"}.data()));
    RuntimeOptions windowed;
    CommandLine windowFlags;
    AddRuntimeFlags(windowFlags, windowed, help);
    ASSERT_TRUE(windowFlags.Parse(
        4, std::array<const char*, 4>{"game", "--fullscreen", "--window-size", "960x540"}.data()));
    EXPECT_TRUE(windowed.fullscreen);
    EXPECT_EQ(windowed.windowWidth, 960);
    EXPECT_EQ(windowed.windowHeight, 540);
    // A width alone is refused: the size needs both numbers.
    EXPECT_FALSE(windowFlags.Parse(3, std::array<const char*, 3>{"game", "--window-size", "960"}.data()));

    LogCapture log;
    {
        // The block ends the driver before the files and the log are checked, so what it writes
        // while shutting down counts as well.
        HeadlessDriver driver(options);
        driver.GetWorld().SetStartScene([&](World& world) {
            Node* node = world.CreateNode("bg");
            node->AddComponent<Image>()->SetColor({0.0f, 0.0f, 1.0f, 1.0f});
        });
        // One second passes the times 0 and 0.5 but does not reach 9.
        driver.RunSeconds(1.0);
    }
    for (const char* name : {"early.png", "late.png"}) {
        auto shot = Bitmap::Load(folder.Path() / name);
        ASSERT_TRUE(shot) << name;
        EXPECT_EQ(shot.Value().Width(), 1280);
        EXPECT_EQ(shot.Value().At(640, 360), kBlue);
    }
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "never.png"));
    // A shot whose time never came is reported, not silently dropped.
    EXPECT_TRUE(log.Contains("no screenshot"));
}

// What lies wholly outside the view is left out (a chart parks its waiting notes there, just
// beside it); what reaches into it, however little, is drawn.
TEST(RenderRenderer, DrawsOutsideTheViewAreLeftOut) {
    RenderFixture fixture;
    fixture.WriteTexture("test/white", Bitmap(8, 8, {255, 255, 255, 255}));
    // The view reaches 640 units to each side. "edge" spans x -730 to -630 and so shows a strip of
    // 10; "beside" ends exactly at -640 and shows nothing. "turned" reaches 50 * (cos 30 + sin
    // 30), about 68 units, from its middle, so its top stays near -632, far below the view.
    fixture.Build(R"(
        <node name="ui">
          <Canvas/>
          <node name="inside" position="0,0" size="100,100"><Image sprite="test/white"/></node>
          <node name="edge" position="-680,0" size="100,100"><Image sprite="test/white" color="#ff0000"/></node>
          <node name="fill" position="0,300" size="100,100"><Image color="#00ff00"/></node>
          <node name="left" position="-900,0" size="100,100"><Image sprite="test/white"/></node>
          <node name="beside" position="-690,0" size="100,100"><Image sprite="test/white"/></node>
          <node name="above" position="0,600" size="100,100"><Image color="#0000ff"/></node>
          <node name="turned" position="0,-700" size="100,100" rotation="30"><Image sprite="test/white"/></node>
        </node>)");
    fixture.Frame();
    // Counts "inside", "edge" and "fill"; the other four are left out.
    EXPECT_EQ(fixture.GetRenderer().LastDrawCount(), 3u);
    // Inside the 10-unit strip of "edge" that reaches into the view.
    EXPECT_EQ(fixture.PixelAt({-635, 0}), kRed);
    EXPECT_EQ(fixture.PixelAt({0, 300}), kGreen);
}

// Offscreen nobody sees a frame, so only the frames looked at are drawn: the one a screenshot is
// due at (showing the world of that frame), and the world as it stands when a caller captures it.
TEST(RenderRenderer, OffscreenOnlyTheFramesLookedAtAreDrawn) {
    testing_support::TempFolder folder;
    RuntimeOptions options = OptionsIn(folder.Path());
    options.screenshots = {{folder.Path() / "frame6.png", 0.1}};  // 6/60 s: the sixth frame
    HeadlessDriver driver(options);
    // Started by hand so that the world and the active renderer can be used before the first frame
    // runs.
    driver.Start();
    Image* image = driver.GetWorld().CreateNode("bg")->AddComponent<Image>();
    image->SetColor({0.0f, 0.0f, 1.0f, 1.0f});
    Renderer& renderer = *Renderer::Active();
    driver.RunFrames(5);
    EXPECT_EQ(renderer.FramesDrawn(), 0u);
    // Each stage has its own colour, so the pixel read later tells which moment was drawn: blue
    // before the shot, red at it, green after it.
    image->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    driver.RunFrames(1);
    EXPECT_EQ(renderer.FramesDrawn(), 1u);
    image->SetColor({0.0f, 1.0f, 0.0f, 1.0f});
    driver.RunFrames(5);
    EXPECT_EQ(renderer.FramesDrawn(), 1u);
    auto shot = Bitmap::Load(folder.Path() / "frame6.png");
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot.Value().At(640, 360), kRed);

    // The world turned green after the last drawn frame, so Capture has to draw it anew, and the
    // count goes from 1 to 2.
    auto now = renderer.Capture();
    ASSERT_TRUE(now);
    EXPECT_EQ(now.Value().At(640, 360), kGreen);
    EXPECT_EQ(renderer.FramesDrawn(), 2u);
    ASSERT_TRUE(renderer.Capture());
    EXPECT_EQ(renderer.FramesDrawn(), 2u) << "an unchanged frame is not drawn twice";

    // From here even unchanged frames are drawn: 2 so far and 3 more make 5.
    renderer.SetDrawEveryFrame(true);
    driver.RunFrames(3);
    EXPECT_EQ(renderer.FramesDrawn(), 5u);
}

TEST(RenderRenderer, WithoutADisplayTheGameSaysToUseHeadlessAndFails) {
    testing_support::TempFolder folder;
    const std::string output = (folder.Path() / "out.txt").string();
    // Forcing the X11 driver with no display to talk to is a machine without a screen.
    const std::string command = "env -u WAYLAND_DISPLAY DISPLAY= SDL_VIDEODRIVER=x11 " +
                                std::string(NUKLETS_GAME_EXE) + " --frames 1 --data-dir " +
                                folder.Path().string() + " > " + output + " 2>&1";
    // The result is a wait status, not an exit code: WEXITSTATUS means something only once
    // WIFEXITED has ruled out death by a signal.
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 0);
    const std::string text = testing_support::FileText(output);
    // A shell that cannot start a program also returns non-zero, so it is this text that ties the
    // failure to the missing display.
    EXPECT_NE(text.find("--headless"), std::string::npos) << text;
}

}  // namespace
}  // namespace engine
