#include "engine/render/canvas_mapping.h"

#include <gtest/gtest.h>

#include "tests/engine/render/render_fixture.h"

namespace engine {
namespace {

struct Case {
    int width, height;
    float scale;
    Rect viewport;
};

TEST(RenderCanvasMapping, FitsTheReferenceCanvasByHeightAndLetterboxes) {
    for (const Case& c :
         {Case{1280, 720, 1.0f, {0, 0, 1280, 720}}, Case{1920, 1080, 1.5f, {0, 0, 1920, 1080}},
          Case{2400, 1080, 1.5f, {240, 0, 1920, 1080}},  // wider phone: bars left and right
          Case{1024, 768, 0.8f, {0, 96, 1024, 576}},     // 4:3: fitted by width, bars above and below
          Case{640, 720, 0.5f, {0, 180, 640, 360}}}) {
        const CanvasMapping mapping(c.width, c.height);
        EXPECT_FLOAT_EQ(mapping.Scale(), c.scale) << c.width << "x" << c.height;
        EXPECT_EQ(mapping.Viewport(), c.viewport) << c.width << "x" << c.height;
        // The canvas centre is the viewport centre; y runs up on the canvas and down in pixels.
        EXPECT_EQ(mapping.ToPixels({0, 0}), c.viewport.Center());
        EXPECT_EQ(mapping.ToPixels({-640, 360}), c.viewport.Min());
        const Vec2 back = mapping.ToCanvas(mapping.ToPixels({123.5f, -77.25f}));
        EXPECT_NEAR(back.x, 123.5f, 1e-3f);
        EXPECT_NEAR(back.y, -77.25f, 1e-3f);
    }
}

TEST(RenderCanvasMapping, ASquareHeadlessFrameDrawsTheCanvasBetweenBlackBars) {
    render_test::RenderFixture fixture(800, 800);
    fixture.Build(R"(<node name="ui"><Canvas/><node name="bg"><Image color="#ff0000"/></node></node>)");
    fixture.Frame();
    const Bitmap& frame = fixture.LastFrame();
    ASSERT_EQ(frame.Width(), 800);
    ASSERT_EQ(frame.Height(), 800);
    EXPECT_EQ(frame.At(400, 400), render_test::kRed);
    EXPECT_EQ(frame.At(400, 10), render_test::kBlack);   // bar above the 800x450 canvas
    EXPECT_EQ(frame.At(400, 790), render_test::kBlack);  // and below
    EXPECT_EQ(frame.At(2, 177), render_test::kRed);      // the canvas reaches the sides
}

}  // namespace
}  // namespace engine
