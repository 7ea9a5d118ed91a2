// Particles on screen: the renderer draws every live particle of an emitter as a square of its
// texture, with its colour and size, in the emitter's place in the drawing order.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/object/node.h"
#include "engine/particles/particle_system.h"
#include "tests/engine/render/render_fixture.h"

namespace engine {
namespace {

using namespace render_test;

// One particle that sits still where it was born, for ten seconds.
std::string StillSpark(const std::string& look) {
    // The text passed in is spliced in as raw attributes after the trailing space, so it must not
    // repeat the four set here. Equal lifetime bounds leave no randomness in when the particle
    // dies.
    return R"(<ParticleSystem burst="1" speed="0,0" lifetime="10,10" )" + look + "/>";
}

// Siblings draw in document order, later ones on top. The first spark covers x from -220 to -180
// and the cover from -190 to -170, so they overlap between -190 and -180. The second spark lies
// wholly beneath its later sibling and must not show at all.
TEST(ParticleDrawing, ParticlesDrawInTheirNodesPlaceInTheDrawOrder) {
    RenderFixture fixture;
    fixture.Build(R"(<node name="ui"><Canvas/>
          <node name="bg"><Image color="#0000ff"/></node>
          <node name="spark" position="-200,0">)" +
                  StillSpark(R"(size="40,40" startColor="#ff0000" endColor="#ff0000")") + R"(</node>
          <node name="cover" position="-180,0" size="20,100"><Image color="#00ff00"/></node>
          <node name="hidden" position="200,0">)" +
                  StillSpark(R"(size="40,40" startColor="#ff0000" endColor="#ff0000")") + R"(</node>
          <node name="over" position="200,0" size="100,100"><Image color="#00ff00"/></node>
        </node>)");
    fixture.Frame();
    EXPECT_EQ(fixture.PixelAt({-200, 0}), kRed);
    // A point near the corner also tells a full square from a round dot, which would leave it
    // blue.
    EXPECT_EQ(fixture.PixelAt({-215, 15}), kRed);  // a 40-unit square
    EXPECT_EQ(fixture.PixelAt({-225, 0}), kBlue);  // and no more
    EXPECT_EQ(fixture.PixelAt({-200, 25}), kBlue);
    EXPECT_EQ(fixture.PixelAt({-185, 0}), kGreen);  // the later sibling draws over it
    EXPECT_EQ(fixture.PixelAt({200, 0}), kGreen);   // as it does over this one
    EXPECT_EQ(fixture.PixelAt({300, 0}), kBlue);
}

// One blend mode and particle colour, with the pixel expected where the particle lies over an
// opaque blue background. The colour may carry a fourth hex pair for alpha.
struct BlendCase {
    const char* blend;
    const char* colour;
    Rgba overBlue;
};

// Hex 80 is 128 of 255, about half. Alpha blending gives red 128 and keeps the other half of the
// blue, 127; additive blending adds the same red but leaves blue at 255. The opaque cases show the
// extremes, pure red against magenta.
TEST(ParticleDrawing, AlphaAndAdditiveBlending) {
    for (const BlendCase& c : {BlendCase{"alpha", "#ff0000", {255, 0, 0, 255}},
                               BlendCase{"additive", "#ff0000", {255, 0, 255, 255}},
                               BlendCase{"alpha", "#ff000080", {128, 0, 127, 255}},
                               BlendCase{"additive", "#ff000080", {128, 0, 255, 255}}}) {
        // A new fixture for each case keeps one case's particles out of the next one's frame.
        RenderFixture fixture;
        const std::string look = std::string("size=\"60,60\" blend=\"") + c.blend + "\" startColor=\"" +
                                 c.colour + "\" endColor=\"" + c.colour + "\"";
        fixture.Build(R"(<node name="ui"><Canvas/><node name="bg"><Image color="#0000ff"/></node>
              <node name="spark">)" +
                      StillSpark(look) + "</node></node>");
        fixture.Frame();
        // The tolerance of 2 absorbs rounding when half-transparent colours are blended into 8-bit
        // channels.
        EXPECT_TRUE(Near(fixture.PixelAt({0, 0}), c.overBlue, 2))
            << c.blend << " " << c.colour << ": " << testing::PrintToString(fixture.PixelAt({0, 0}));
        EXPECT_EQ(fixture.PixelAt({40, 0}), kBlue) << c.blend << " " << c.colour;
    }
}

TEST(ParticleDrawing, EachSquareShowsTheWholeTextureUprightAndAMissingOneShowsChecks) {
    LogCapture log;
    RenderFixture fixture;
    // Each quarter has its own colour, so a flip or a rotation is visible: a mirrored texture
    // would swap red and green, and an upside-down one would put blue at the top. The lower-right
    // quarter keeps the white fill.
    Bitmap quarters(8, 8, kWhite);
    quarters.Fill(0, 0, 4, 4, kRed);
    quarters.Fill(4, 0, 4, 4, kGreen);
    quarters.Fill(0, 4, 4, 4, kBlue);
    fixture.WriteTexture("fx/quarters", quarters);
    fixture.Build(R"(<node name="ui"><Canvas/>
          <node name="shown" position="-200,0">)" +
                  StillSpark(R"(size="80,80" texture="Textures/fx/quarters")") + R"(</node>
          <node name="lost" position="200,0">)" +
                  StillSpark(R"(size="64,64" texture="Textures/fx/nowhere")") + R"(</node>
        </node>)");
    // Several frames ask for the missing texture again and again, which lets the log count below
    // prove that the failure is reported once and not per frame.
    for (int i = 0; i < 3; ++i) fixture.Frame();
    EXPECT_EQ(fixture.PixelAt({-220, 20}), kRed);  // top row of the texture at the top
    EXPECT_EQ(fixture.PixelAt({-180, 20}), kGreen);
    EXPECT_EQ(fixture.PixelAt({-220, -20}), kBlue);
    EXPECT_EQ(fixture.PixelAt({-180, -20}), kWhite);
    // The 16-pixel checks over 64 units: magenta in the upper-left corner, black beside it.
    EXPECT_EQ(fixture.PixelAt({170, 26}), kMagenta);
    // The 64-unit square starts at x = 168, so 170 lies in the first check and 186, being 18 units
    // in, lies in the second.
    EXPECT_EQ(fixture.PixelAt({186, 26}), kBlack);
    EXPECT_EQ(log.Count("FAILED Renderer texture: Textures/fx/nowhere"), 1u);
}

TEST(ParticleDrawing, SizeAndColourFollowEachParticlesLife) {
    RenderFixture fixture;  // 60 frames a second
    // No background image is placed, so pixels that no particle covers read as black.
    fixture.Build(R"(<node name="ui"><Canvas/><node name="spark">
          <ParticleSystem burst="1" speed="0,0" lifetime="1,1" size="40,0" startColor="#ffffff" endColor="#000000"/>
        </node></node>)");
    fixture.Frame();
    EXPECT_EQ(fixture.PixelAt({15, 15}), kWhite);
    // At age 0.5 the size has gone from 40 to 20 and white has faded to mid grey. The square now
    // reaches 10 units from its centre, so x = 5 is inside and x = 15 is outside.
    for (int i = 0; i < 30; ++i) fixture.Frame();  // half its life
    EXPECT_TRUE(Near(fixture.PixelAt({5, 5}), {128, 128, 128, 255}, 3))
        << testing::PrintToString(fixture.PixelAt({5, 5}));
    EXPECT_EQ(fixture.PixelAt({15, 0}), kBlack);  // now 20 units across
    // After the first frame, 30 + 31 frames make 61/60 of a second, just past the one-second life.
    for (int i = 0; i < 31; ++i) fixture.Frame();
    EXPECT_EQ(fixture.PixelAt({0, 0}), kBlack);  // dead
}

TEST(ParticleDrawing, WorldSpaceParticlesStayAndLocalOnesMoveAndScaleWithTheirNode) {
    RenderFixture fixture;
    Node* root = fixture.Build(R"(<node name="ui"><Canvas/>
          <node name="world" position="-300,100">)" +
                               StillSpark(R"(size="40,40" space="world")") + R"(</node>
          <node name="local" position="300,100">)" +
                               StillSpark(R"(size="40,40" space="local")") + R"(</node>
        </node>)");
    // The particles must be born before the nodes move; otherwise the world-space one would simply
    // appear at the new place.
    fixture.Frame();
    EXPECT_EQ(fixture.PixelAt({-300, 100}), kWhite);
    EXPECT_EQ(fixture.PixelAt({300, 100}), kWhite);
    root->FindChild("world")->SetLocalPosition({-300, -100});
    Node* local = root->FindChild("local");
    local->SetLocalPosition({300, -100});
    local->SetLocalScale({2, 2});
    fixture.Frame();
    EXPECT_EQ(fixture.PixelAt({-300, 100}), kWhite);  // where it was born
    EXPECT_EQ(fixture.PixelAt({-300, -100}), kBlack);
    EXPECT_EQ(fixture.PixelAt({300, 100}), kBlack);
    // Doubling the node's scale makes the square 80 units wide, from 260 to 340. Unscaled it would
    // end at 320, so a lit pixel at 335 proves the scaling and a dark one at 345 bounds it.
    EXPECT_EQ(fixture.PixelAt({335, -100}), kWhite);  // with the node, twice as big
    EXPECT_EQ(fixture.PixelAt({345, -100}), kBlack);
}

// Bright pixels in a square of the frame around a canvas point.
int LitAround(const RenderFixture& fixture, Vec2 centre, float half) {
    int lit = 0;
    // Samples every second unit, with the far edges excluded: a half size of 40 gives 40 x 40 =
    // 1600 samples. The result is therefore a number of samples, not an area.
    for (float y = centre.y - half; y < centre.y + half; y += 2.0f) {
        for (float x = centre.x - half; x < centre.x + half; x += 2.0f) {
            const Rgba p = fixture.PixelAt({x, y});
            // The three channels are summed, so a pixel can reach at most 765 and faint traces
            // below the threshold are ignored. Alpha plays no part.
            if (p.r + p.g + p.b > 120) ++lit;
        }
    }
    return lit;
}

TEST(ParticleDrawing, TheGamesEffectsDrawWithTheirOwnTextures) {
    LogCapture log;
    RenderFixture fixture;
    fixture.LinkAssets({"Textures", "Prefabs", "Anim"});
    Node* burning = fixture.Instantiate("Prefabs/FX/fx_item/fx_burning_01");
    ASSERT_NE(burning, nullptr);
    burning->SetLocalPosition({-300, 0});
    ASSERT_NE(fixture.Instantiate("Prefabs/UI/stage_fx_01"), nullptr);
    fixture.Frame();
    // More than 40 of 1600 samples must be lit, a low bar that tolerates the changing shape of the
    // effect. The second square, away from it, checks that nothing spills over the screen.
    EXPECT_GT(LitAround(fixture, {-300, 0}, 40), 40);
    EXPECT_EQ(LitAround(fixture, {300, 200}, 40), 0);
    for (int i = 0; i < 180; ++i) fixture.Frame();  // embers rise from below the screen
    int embers = 0;
    // Sixteen squares, each 80 units wide and centred 80 apart, tile the strip from -640 to 640
    // without gaps, so it does not matter where along the bottom an ember is.
    for (float x = -600.0f; x <= 600.0f; x += 80.0f) embers += LitAround(fixture, {x, -320}, 40);
    EXPECT_GT(embers, 0);
    // A missing texture logs a line containing FAILED, as an earlier test shows, so a count of
    // zero rules that out for these effects.
    EXPECT_EQ(log.Count("FAILED"), 0u);
}

}  // namespace
}  // namespace engine
