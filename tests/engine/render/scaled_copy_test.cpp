// A picture drawn scaled looks the same whichever way the painter takes: scaled afresh the first
// frame a size is drawn, from a picture kept at that size once it is drawn again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/node.h"
#include "engine/ui/image.h"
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

// The ramps inside a clear border with a see-through edge: a kept picture of it is copied only
// where it is not clear.
Bitmap FramedRamps() {
    Bitmap picture(24, 20, {0, 0, 0, 0});
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 16; ++x) {
            const bool edge = x == 0 || y == 0 || x == 15 || y == 11;
            picture.Set(x + 5, y + 3,
                        {static_cast<std::uint8_t>(16 * x), static_cast<std::uint8_t>(20 * y), 128,
                         static_cast<std::uint8_t>(edge ? 90 : 255)});
        }
    }
    return picture;
}

TEST(RenderScaledCopy, TheFirstFrameOfASizeDrawsWhatTheKeptPictureDraws) {
    const char* colours[] = {"#ffffff", "#ff8040", "#ffffff80", "#40ff40c0"};
    for (const bool framed : {false, true}) {
        for (const char* colour : colours) {
            RenderFixture fixture;
            fixture.WriteTexture("test/ramps", framed ? FramedRamps() : Ramps());
            // The one over the left edge starts at a fraction of a pixel left of it.
            fixture.Build(std::string(R"(<node name="ui"><Canvas/>
              <node name="big" position="-200.5,0" size="333,250"><Image sprite="test/ramps" color=")") +
                          colour + R"("/></node>
              <node name="edge" position="-579.8,-200.6" size="141,97"><Image sprite="test/ramps" color=")" +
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
            EXPECT_EQ(differing, 0) << colour << (framed ? " framed" : "");
            EXPECT_NE(fixture.PixelAt({-200.5f, 0.0f}), kBlack) << colour;
        }
    }
}

// A gauge drawn scaled grows through lengths each held long enough to be kept: its later lengths
// are painted into the picture kept for the first (made with room for the whole gauge), and each
// shows what a gauge drawn at that length from the start shows.
std::string Gauge(float fill) {
    return R"(<node name="ui"><Canvas/><node name="gauge" position="0.5,0" size="533,170"><Image
              sprite="test/ramps" type="filled" fillMethod="horizontal" fillAmount=")" +
           std::to_string(fill) + R"("/></node></node>)";
}

TEST(RenderScaledCopy, AGrowingGaugeDrawsEachLengthAsAFreshOne) {
    constexpr float kFills[] = {0.3f, 0.5f, 0.7f, 0.9f, 1.0f};
    std::vector<Bitmap> grown;
    {
        RenderFixture fixture;
        fixture.WriteTexture("test/ramps", Ramps());
        Node* root = fixture.Build(Gauge(kFills[0]));
        Image* gauge = root->FindChild("gauge")->GetComponent<Image>();
        for (float fill : kFills) {
            gauge->SetFillAmount(fill);
            for (int i = 0; i < 6; ++i) fixture.Frame();  // kept by now
            grown.push_back(fixture.LastFrame());
        }
    }
    for (std::size_t k = 0; k < grown.size(); ++k) {
        RenderFixture fresh;
        fresh.WriteTexture("test/ramps", Ramps());
        fresh.Build(Gauge(kFills[k]));
        fresh.Frame();
        int differing = 0;
        for (int y = 0; y < grown[k].Height(); ++y) {
            for (int x = 0; x < grown[k].Width(); ++x)
                differing += grown[k].At(x, y) == fresh.LastFrame().At(x, y) ? 0 : 1;
        }
        EXPECT_EQ(differing, 0) << "fill " << kFills[k];
    }
}

}  // namespace
}  // namespace engine
