// Clips animate what images and labels show: their colour and alpha, and an image's sprite.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_player.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/engine/render/render_fixture.h"

namespace engine {
namespace {

using namespace render_test;

// A parse failure is recorded as a test failure with the parser's message and yields null, so the
// test that asked for the clip keeps running without one.
std::shared_ptr<const AnimationClip> Clip(std::string_view text) {
    auto clip = AnimationClip::ParseText(text, "test_clip.xml", "test");
    EXPECT_TRUE(clip) << (clip ? "" : clip.GetError().Describe());
    return clip ? clip.Value() : nullptr;
}

// Needs strong red and held-back green. No pixel can pass both this and Teal(), which wants green
// well above red, so a sprite swap between the two shows up as one check taking over from the
// other.
bool Reddish(Rgba p) {
    return p.r > 200 && p.g < 150;
}
bool Teal(Rgba p) {
    return p.g > p.r + 60;
}

// Plays the clip by hand: with playOnStart off, the first frame still shows edge_05 at its full
// 128 units and gives a teal baseline to compare with after the swap.
TEST(AnimatedGraphics, TheSideClipSwapsTheImagesSpriteAndSquashesIt) {
    RenderFixture fixture;
    fixture.LinkAssets({"Textures", "Anim"});
    Node* root = fixture.Build(R"(<node name="ui"><Canvas/>
          <node name="side" size="128,128">
            <Image sprite="unit/back/edge_05"/>
            <AnimationPlayer clip="Anim/side_l_01" playOnStart="false"/>
          </node>
        </node>)");
    Node* side = root->FindChild("side");
    Image* image = side->GetComponent<Image>();
    fixture.Frame();
    EXPECT_TRUE(Teal(fixture.PixelAt({-30, 0}))) << testing::PrintToString(fixture.PixelAt({-30, 0}));

    ASSERT_TRUE(side->GetComponent<AnimationPlayer>()->Play());
    for (int i = 0; i < 5; ++i) fixture.Frame();  // 0.083 s: deep in the squash
    EXPECT_EQ(image->GetSprite().name, "Textures/unit/back/edge_01");
    EXPECT_LT(side->LocalScale().x, 0.93f);
    EXPECT_GT(side->LocalScale().y, 1.13f);
    EXPECT_TRUE(Reddish(fixture.PixelAt({-30, 0}))) << testing::PrintToString(fixture.PixelAt({-30, 0}));
    // Squashed: the 128-unit frame is now about 118 wide and 146 tall.
    EXPECT_EQ(fixture.PixelAt({-62, 0}).a, 255);
    // The scale limits above explain the probe points. At x scale 0.93 the half width is about
    // 59.5, so 62 left of centre, inside the unsquashed half of 64, is now background. At y scale
    // 1.13 the half height is about 72, so 70 from the centre, formerly outside, is now covered.
    EXPECT_EQ(fixture.PixelAt({-62, 0}), kBlack);
    EXPECT_NE(fixture.PixelAt({0, 70}), kBlack);
}

TEST(AnimatedGraphics, ACreaturesReactionFlashesAndFadesItsGlow) {
    RenderFixture fixture;
    fixture.LinkAssets({"Textures", "Anim", "Prefabs"});
    Node* creature = fixture.Instantiate("Prefabs/Creature/nuklet_3");
    ASSERT_NE(creature, nullptr);
    Node* flash = creature->FindChild("rig")->FindChild("flash");
    Image* glow = flash->GetComponent<Image>();
    // A few frames pass before anything is asked to play, showing that the flash node stays
    // inactive until the reaction starts.
    for (int i = 0; i < 3; ++i) fixture.Frame();
    EXPECT_FALSE(flash->ActiveSelf());

    ASSERT_TRUE(creature->FindChild("rig")->GetComponent<Animator>()->Play("Good"));  // Anim/Cabon_good
    fixture.Frame();
    EXPECT_TRUE(flash->ActiveSelf());
    for (int i = 0; i < 5; ++i) fixture.Frame();  // 0.1 s into the clip
    EXPECT_NEAR(glow->GetColor().a, 0.444f, 0.02f);
    EXPECT_FLOAT_EQ(glow->GetColor().r, 1.0f) << "alpha alone changes";
    // Keeps its own copy of the lit picture, because LastFrame() is read again after twelve more
    // frames and both pictures are compared below.
    const Bitmap lit = fixture.LastFrame();
    for (int i = 0; i < 12; ++i) fixture.Frame();  // 0.3 s: the glow is gone
    EXPECT_FALSE(flash->ActiveSelf());
    EXPECT_NEAR(glow->GetColor().a, 0.0f, 0.02f);
    // Beside the body, at its middle, only the glow lights the frame.
    int glowing = 0, after = 0;
    // The columns mirror each other around x = 640, from 68 to 84 pixels out on both sides. The
    // red sum over ten pixels has to exceed 40, an average above 4 each, so a faint glow is
    // enough, while afterwards the sum must be exactly zero.
    for (int x : {556, 560, 564, 568, 572, 708, 712, 716, 720, 724}) {
        glowing += lit.At(x, 360).r;
        after += fixture.LastFrame().At(x, 360).r;
    }
    EXPECT_GT(glowing, 40);
    EXPECT_EQ(after, 0);
}

TEST(AnimatedGraphics, ALabelFadesAndTakesItsColourFromAClipWithoutBeingSetAgain) {
    RenderFixture fixture;
    Node* root = fixture.Build(R"(<node name="ui"><Canvas/>
          <node name="label" size="400,100"><Text text="MMM" size="80" align="center"/><AnimationPlayer/></node>
        </node>)");
    Node* label = root->FindChild("label");
    auto* player = label->GetComponent<AnimationPlayer>();
    player->AddClip(Clip(R"(<clip length="1">
          <color><key time="0" value="#ff0000"/></color>
          <alpha><key time="0" value="1"/><key time="1" value="0"/></alpha>
        </clip>)"),
                    "fade");
    // One frame is drawn before the count is read, so the label's first rasterization is already
    // included and a later rise could come only from the animation.
    fixture.Frame();
    const std::size_t set = fixture.GetRenderer().LabelRasterizations();
    ASSERT_TRUE(player->Play("fade"));
    for (int i = 0; i < 30; ++i) fixture.Frame();
    int brightest = 0;
    int green = 0;
    // Scans the label's 400 by 100 box around (640, 360) and keeps the strongest value, so the
    // result does not depend on where the letters fall. After 30 frames, 0.5 s, alpha is 0.5, and
    // 255 * 0.5 is about 128.
    for (int x = 440; x < 840; ++x) {
        for (int y = 310; y < 410; ++y) {
            brightest = std::max<int>(brightest, fixture.LastFrame().At(x, y).r);
            green = std::max<int>(green, fixture.LastFrame().At(x, y).g);
        }
    }
    EXPECT_NEAR(brightest, 128, 8) << "half way through the fade";
    EXPECT_EQ(green, 0) << "red";
    // An unchanged count means colour and alpha were applied when drawing, without rasterizing the
    // text again.
    EXPECT_EQ(fixture.GetRenderer().LabelRasterizations(), set);
}

TEST(AnimatedGraphics, ASpriteThatDoesNotLoadKeepsThePictureAndIsLoggedOnce) {
    // Declared before the fixture, so it is listening while the fixture is set up and is destroyed
    // after it.
    LogCapture log;
    RenderFixture fixture;
    fixture.LinkAssets({"Textures"});
    Node* root = fixture.Build(R"(<node name="ui"><Canvas/>
          <node name="side" size="128,128"><Image sprite="unit/back/edge_05"/><AnimationPlayer/></node>
        </node>)");
    Node* side = root->FindChild("side");
    auto* player = side->GetComponent<AnimationPlayer>();
    // Each 0.5 s round spends its first half on a sprite that cannot be loaded and its second half
    // on one that can.
    player->AddClip(Clip(R"(<clip length="0.5" wrap="loop">
          <sprite><key time="0" value="nowhere/ghost"/><key time="0.25" value="unit/back/edge_01"/></sprite>
        </clip>)"),
                    "blink");
    ASSERT_TRUE(player->Play("blink"));
    for (int i = 0; i < 5; ++i) fixture.Frame();
    EXPECT_EQ(side->GetComponent<Image>()->GetSprite().name, "Textures/unit/back/edge_05");
    EXPECT_TRUE(Teal(fixture.PixelAt({-30, 0}))) << "no missing-texture checks";
    for (int i = 0; i < 15; ++i) fixture.Frame();  // 0.33 s: the second key
    EXPECT_TRUE(Reddish(fixture.PixelAt({-30, 0})));
    // That makes 80 frames, about 1.33 s, so the ghost key comes round again at 0.5 s and 1.0 s.
    // The count of one shows that those repeats add no log lines.
    for (int i = 0; i < 60; ++i) fixture.Frame();  // two more loops, each back to the ghost for a while
    EXPECT_EQ(log.Count("FAILED Image sprite: Textures/nowhere/ghost"), 1u);
    EXPECT_EQ(log.Count("FAILED"), 1u);
}

}  // namespace
}  // namespace engine
