// A picture drawn scaled looks the same whichever way the painter takes: scaled afresh the first
// frame a size is drawn, from a picture kept at that size once it is drawn again.
#include <gtest/gtest.h>

#include <string>

#include "tests/engine/render/render_fixture.h"

namespace engine {
namespace {

using namespace render_test;

// Horizontal and vertical ramps, so any scaling difference shows.
Bitmap Ramps() {
    Bitmap picture(16, 12);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 16; ++x)
            picture.Set(x, y,
                        {static_cast<std::uint8_t>(16 * x), static_cast<std::uint8_t>(20 * y), 128, 255});
    }
    return picture;
}

TEST(RenderScaledCopy, TheFirstFrameOfASizeDrawsWhatTheKeptPictureDraws) {
    const char* colours[] = {"#ffffff", "#ff8040", "#ffffff80", "#40ff40c0"};
    for (const char* colour : colours) {
        RenderFixture fixture;
        fixture.WriteTexture("test/ramps", Ramps());
        fixture.Build(std::string(R"(<node name="ui"><Canvas/>
              <node name="big" position="-200.5,0" size="333,250"><Image sprite="test/ramps" color=")") +
                      colour + R"("/></node>
              <node name="small" position="200,0.25" size="11,9"><Image sprite="test/ramps" color=")" +
                      colour + R"("/></node></node>)");
        fixture.Frame();
        const Bitmap first = fixture.LastFrame();
        for (int i = 0; i < 3; ++i) fixture.Frame();
        const Bitmap& kept = fixture.LastFrame();
        int differing = 0;
        for (int y = 0; y < first.Height(); ++y) {
            for (int x = 0; x < first.Width(); ++x) differing += first.At(x, y) == kept.At(x, y) ? 0 : 1;
        }
        EXPECT_EQ(differing, 0) << colour;
        EXPECT_NE(fixture.PixelAt({-200.5f, 0.0f}), kBlack) << colour;
    }
}

}  // namespace
}  // namespace engine
