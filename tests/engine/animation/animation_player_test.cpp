#include "engine/animation/animation_player.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/animation/animation_clip.h"
#include "engine/runtime/headless_driver.h"
#include "tests/engine/animation/animation_target_double.h"
#include "tests/support/temp_folder.h"

namespace {

using engine::AnimationClip;
using engine::AnimationPlayer;
using engine::WrapMode;

constexpr double kStep = 1.0 / 64.0;  // exact in binary, so times add up exactly

// Position and alpha run evenly over 0.5 s, or 32 frames, while the sprite and the child's active
// state switch at 0.25 s. No wrap is given, so it plays once. Each call parses a new clip.
std::shared_ptr<const AnimationClip> Slide() {
    return AnimationClip::ParseText(R"(<clip length="0.5">
  <position><key time="0" value="0,0"/><key time="0.5" value="100,0"/></position>
  <alpha><key time="0" value="1"/><key time="0.5" value="0"/></alpha>
  <sprite><key time="0" value="open"/><key time="0.25" value="shut"/></sprite>
  <active node="child"><key time="0" value="false"/><key time="0.25" value="true"/></active>
</clip>)",
                                    "Anim/slide.xml", "slide")
        .Value();
}

class AnimationPlayerTest : public ::testing::Test {
protected:
    AnimationPlayerTest() : _driver(Options(), kStep) {
        _driver.Start();
        _node = _driver.GetWorld().CreateNode("thing");
        _child = _driver.GetWorld().CreateNode("child", _node);
        _painted = _node->AddComponent<testing_support::PaintedThing>();
        _player = _node->AddComponent<AnimationPlayer>();
        _player->AddClip(Slide(), "slide");
    }
    engine::RuntimeOptions Options() {
        engine::RuntimeOptions options;
        options.assetsRoot = _assets.Path();
        options.dataFolder = _assets.Path() / "data";
        return options;
    }

    // Must stay declared before _driver: members are initialised in this order, and the driver's
    // constructor argument comes from Options(), which reads this folder's path. Destruction runs
    // the other way, so the folder also outlives the driver.
    testing_support::TempFolder _assets;
    engine::HeadlessDriver _driver;
    engine::Node* _node = nullptr;
    engine::Node* _child = nullptr;
    testing_support::PaintedThing* _painted = nullptr;
    AnimationPlayer* _player = nullptr;
};

TEST_F(AnimationPlayerTest, APlayOnceMovesTheNodeAndStopsAtTheEnd) {
    EXPECT_TRUE(_player->HasClip("slide"));
    EXPECT_FALSE(_player->Play("missing"));
    ASSERT_TRUE(_player->Play("slide"));
    EXPECT_TRUE(_player->IsPlaying("slide"));
    _driver.RunFrames(8);  // 0.125 s
    // A quarter of the clip has played: 100 * 0.25 = 25, and alpha has dropped from 1 to 0.75.
    EXPECT_FLOAT_EQ(_node->LocalPosition().x, 25.0f);
    EXPECT_FLOAT_EQ(_painted->color.a, 0.75f);
    EXPECT_EQ(_painted->sprite, "open");
    EXPECT_FALSE(_child->ActiveSelf());
    _driver.RunFrames(8);  // 0.25 s
    // Sixteen frames land exactly on the key at 0.25 s, which already counts as reached. This
    // relies on the step adding up without rounding.
    EXPECT_EQ(_painted->sprite, "shut");
    EXPECT_TRUE(_child->ActiveSelf());
    _driver.RunFrames(20);  // past the end
    EXPECT_FALSE(_player->IsPlaying());
    EXPECT_FLOAT_EQ(_node->LocalPosition().x, 100.0f);  // the last frame stays
    EXPECT_FLOAT_EQ(_painted->color.a, 0.0f);
}

TEST_F(AnimationPlayerTest, WrapModesDecideWhatHappensAtTheEnd) {
    ASSERT_EQ(_player->GetWrapMode("slide"), WrapMode::Once);
    _player->SetWrapMode("slide", WrapMode::Loop);
    _player->Play("slide");
    _driver.RunFrames(40);  // 0.625 s: 0.125 into the second round
    EXPECT_TRUE(_player->IsPlaying("slide"));
    EXPECT_FLOAT_EQ(_node->LocalPosition().x, 25.0f);

    // Play() alone would carry on from the old time, so each mode is preceded by Stop() to start
    // its frame count from zero.
    _player->Stop();
    _player->SetWrapMode("slide", WrapMode::PingPong);
    _player->Play("slide");
    _driver.RunFrames(40);  // 0.125 back from the end
    // Play time 0.625 s is 0.125 past the end, so the clip is read at 0.375 s: 100 * 0.375 / 0.5 =
    // 75.
    EXPECT_FLOAT_EQ(_node->LocalPosition().x, 75.0f);

    _player->Stop();
    _player->SetWrapMode("slide", WrapMode::ClampForever);
    _player->Play("slide");
    // A full second is twice the clip's length, yet the player still counts as playing and holds
    // the last key.
    _driver.RunFrames(64);
    EXPECT_TRUE(_player->IsPlaying("slide"));
    EXPECT_FLOAT_EQ(_node->LocalPosition().x, 100.0f);
}

TEST_F(AnimationPlayerTest, PlayDoesNotRewindButStopDoes) {
    _player->Play("slide");
    _driver.RunFrames(8);
    _player->Play("slide");
    EXPECT_FLOAT_EQ(_player->Time("slide"), 0.125f);
    _player->Stop("slide");
    EXPECT_FALSE(_player->IsPlaying());
    EXPECT_FLOAT_EQ(_player->Time("slide"), 0.0f);
    _player->Play();  // the first clip
    _driver.RunFrames(4);
    // Four frames from a rewound start are 0.0625 s, hence 12.5. Had the old 0.125 s been kept, x
    // would be 37.5.
    EXPECT_FLOAT_EQ(_node->LocalPosition().x, 12.5f);
}

TEST_F(AnimationPlayerTest, PlayingOneClipStopsTheOthers) {
    _player->AddClip(Slide(), "again");
    _player->Play("slide");
    _driver.RunFrames(4);
    _player->Play("again");
    EXPECT_FALSE(_player->IsPlaying("slide"));
    EXPECT_TRUE(_player->IsPlaying("again"));
    EXPECT_EQ(_player->ClipCount(), 2u);
}

TEST_F(AnimationPlayerTest, TemplatesNameClipsAndRefuseStrangers) {
    std::filesystem::create_directories(_assets.Path() / "Anim");
    std::ofstream(_assets.Path() / "Anim" / "effect_L.xml")
        << "<clip><scale><key time=\"0\" value=\"1,1\"/><key time=\"1\" value=\"2,2\"/></scale></clip>";
    engine::TemplateLibrary& templates = _driver.GetRuntime().Templates();
    auto checked = templates.Parse(R"(<node name="effect">
  <AnimationPlayer clip="Anim/effect_L" wrap="loop" playOnStart="true">
    <clip name="big" path="Anim/effect_L"/>
  </AnimationPlayer>
</node>)",
                                   "Prefabs/effect.xml");
    ASSERT_TRUE(checked) << checked.GetError().Describe();
    // The node goes into the driver's own world, so RunFrames() advances it, and playOnStart
    // starts the clip without a call to Play().
    engine::Node* node = templates.Instantiate(*checked.Value(), _driver.GetWorld());
    auto* player = node->GetComponent<AnimationPlayer>();
    _driver.RunFrames(32);
    // A clip given by path alone is named after the last part of that path, while the nested
    // <clip> uses its own name.
    EXPECT_TRUE(player->IsPlaying("effect_L"));
    EXPECT_EQ(player->GetWrapMode("effect_L"), WrapMode::Loop);
    // The wrap attribute on the player covers the clip named beside it. The nested clip keeps
    // Once, even though both come from the same file.
    EXPECT_EQ(player->GetWrapMode("big"), WrapMode::Once);
    // 32 frames are 0.5 s, halfway from scale 1 to 2.
    EXPECT_FLOAT_EQ(node->LocalScale().x, 1.5f);

    // An unknown attribute on a nested <clip> already fails when the template is parsed, before
    // any node is made from it.
    auto bad = templates.Parse(
        "<node name=\"x\">\n  <AnimationPlayer>\n    <clip path=\"Anim/a\" speed=\"2\"/>\n"
        "  </AnimationPlayer>\n</node>",
        "Prefabs/bad.xml");
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.GetError().Describe(), "Prefabs/bad.xml:3: unknown attribute 'speed' on <clip>");
}

}  // namespace
