/*
 * Checks how clip XML becomes named tracks of timed keys, and how those tracks are read at a given
 * time. Parsing, sampling and the wrap arithmetic are tested directly on text and numbers, with no
 * nodes or running engine involved. Two helpers feed text to the parser: one for input that should
 * succeed, the other turning a failure into its message. The last test goes through ResourceLoader
 * with real files in a temporary folder, covering clip naming, sharing and error paths.
 */
#include "engine/animation/animation_clip.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/resources/resource_loader.h"
#include "tests/support/nested_xml.h"
#include "tests/support/temp_folder.h"

namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::WrapMode;

// The text after << is evaluated only when the expectation fails, so GetError() is not called on a
// clip that parsed.
std::shared_ptr<const AnimationClip> Parse(std::string_view text) {
    auto clip = AnimationClip::ParseText(text, "Anim/test.xml", "test");
    EXPECT_TRUE(clip) << clip.GetError().Describe();
    return clip ? clip.Value() : nullptr;
}

// Input that parses by mistake gives "(parsed)", which matches none of the expected messages and
// so fails the comparison readably.
std::string ParseError(std::string_view text) {
    auto clip = AnimationClip::ParseText(text, "Anim/bad.xml", "bad");
    return clip ? "(parsed)" : clip.GetError().Describe();
}

TEST(AnimationClip, SamplesInterpolateBetweenKeysAndHoldOutside) {
    auto clip = Parse(R"(<clip wrap="loop">
  <position node="body">
    <key time="0" value="0,0"/>
    <key time="1" value="10,20"/>
  </position>
  <color><key time="0" value="#ff0000"/><key time="2" value="#0000ff00"/></color>
  <sprite><key time="0" value="a"/><key time="0.5" value="b"/></sprite>
  <active><key time="0" value="false"/><key time="1.5" value="true"/></active>
</clip>)");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), "test");
    EXPECT_EQ(clip->Wrap(), WrapMode::Loop);
    EXPECT_FLOAT_EQ(clip->Length(), 2.0f);  // the last key, without a length
    // Tracks keep the order of the document, which the indexes below rely on.
    ASSERT_EQ(clip->Tracks().size(), 4u);

    const auto& position = clip->Tracks()[0];
    EXPECT_EQ(position.nodePath, "body");
    EXPECT_EQ(position.property, AnimatedProperty::Position);
    // A quarter of the way from 0,0 to 10,20 gives 2.5 and 5. Times before the first key or after
    // the last take that key's value instead of extrapolating.
    EXPECT_FLOAT_EQ(position.SampleNumbers(0.25f)[0], 2.5f);
    EXPECT_FLOAT_EQ(position.SampleNumbers(0.25f)[1], 5.0f);
    EXPECT_FLOAT_EQ(position.SampleNumbers(-1.0f)[1], 0.0f);
    EXPECT_FLOAT_EQ(position.SampleNumbers(5.0f)[1], 20.0f);

    // Halfway from opaque red (1, 0, 0, 1) to transparent blue (0, 0, 1, 0), so red, blue and
    // alpha all meet at 0.5. Alpha is part of the colour key and blends with it.
    const auto color = clip->Tracks()[1].SampleNumbers(1.0f);
    EXPECT_FLOAT_EQ(color[0], 0.5f);
    EXPECT_FLOAT_EQ(color[2], 0.5f);
    EXPECT_FLOAT_EQ(color[3], 0.5f);

    const auto& sprite = clip->Tracks()[2];
    // KeyAt() gives the index of the key in force: a key takes over exactly at its own time, so
    // 0.49 still reads the first sprite and 0.5 the second.
    EXPECT_EQ(sprite.sprites[sprite.KeyAt(0.49f)], "a");
    EXPECT_EQ(sprite.sprites[sprite.KeyAt(0.5f)], "b");
    EXPECT_FLOAT_EQ(clip->Tracks()[3].SampleNumbers(1.4f)[0], 0.0f);  // switches, never blends
    EXPECT_FLOAT_EQ(clip->Tracks()[3].SampleNumbers(1.5f)[0], 1.0f);
}

TEST(AnimationClip, WrapModesMapPlayTimeToClipTime) {
    EXPECT_FLOAT_EQ(engine::WrapTime(1.25f, 1.0f, WrapMode::Loop), 0.25f);
    // Ping-pong repeats after twice the length. At 1.25 the clip is on its way back, 2 - 1.25 =
    // 0.75, and at 2.25 it is 0.25 into the next forward pass.
    EXPECT_FLOAT_EQ(engine::WrapTime(1.25f, 1.0f, WrapMode::PingPong), 0.75f);
    EXPECT_FLOAT_EQ(engine::WrapTime(2.25f, 1.0f, WrapMode::PingPong), 0.25f);
    EXPECT_FLOAT_EQ(engine::WrapTime(1.25f, 1.0f, WrapMode::Once), 1.0f);
    EXPECT_FLOAT_EQ(engine::WrapTime(1.25f, 1.0f, WrapMode::ClampForever), 1.0f);
    // A clip may have zero length, for example with its single key at time 0. Looping it must give
    // 0 and not the result of a remainder by zero.
    EXPECT_FLOAT_EQ(engine::WrapTime(0.5f, 0.0f, WrapMode::Loop), 0.0f);
    // The end is inclusive: a Once clip is over as soon as play time equals its length.
    EXPECT_TRUE(engine::PlayEnded(1.0f, 1.0f, WrapMode::Once));
    EXPECT_FALSE(engine::PlayEnded(0.99f, 1.0f, WrapMode::Once));
    EXPECT_FALSE(engine::PlayEnded(9.0f, 1.0f, WrapMode::ClampForever));
    EXPECT_FALSE(engine::PlayEnded(9.0f, 1.0f, WrapMode::Loop));
}

TEST(AnimationClip, BadFilesAreErrorsNamingFileAndLine) {
    EXPECT_EQ(
        ParseError(
            "<clip>\n  <position>\n    <key tiem=\"0\" time=\"0\" value=\"1,1\"/>\n  </position>\n</clip>"),
        "Anim/bad.xml:3: unknown attribute 'tiem' on <key>");
    // The line reported is that of the key that breaks the order, not of the track holding it.
    EXPECT_EQ(
        ParseError(
            "<clip>\n  <alpha>\n    <key time=\"0.5\" value=\"1\"/>\n    <key time=\"0.2\" value=\"0\"/>\n"
            "  </alpha>\n</clip>"),
        "Anim/bad.xml:4: keys out of order: 0.200000 comes after 0.500000");
    EXPECT_EQ(ParseError("<clip>\n\n  <wobble/>\n</clip>"),
              "Anim/bad.xml:3: unknown track <wobble> in a clip");
    EXPECT_EQ(ParseError("<clip>\n  <scale>\n    <key time=\"0\" value=\"big\"/>\n  </scale>\n</clip>"),
              "Anim/bad.xml:3: bad value 'big' for attribute 'value' of <key> (expected two numbers as x,y)");
    EXPECT_EQ(ParseError("<clip wrap=\"forever\">\n</clip>"),
              "Anim/bad.xml:1: bad value 'forever' for attribute 'wrap' of <clip> (expected one of once, "
              "loop, pingpong, "
              "clamp)");
    EXPECT_EQ(
        ParseError("<clip length=\"0.5\">\n  <rotation><key time=\"1\" value=\"90\"/></rotation>\n</clip>"),
        "Anim/bad.xml:1: length 0.500000 ends before the last key at 1.000000");
    EXPECT_EQ(ParseError("<clip>\n  <alpha><key time=\"0\" value=\"1\"/></alpha>\n  <alpha><key time=\"0\" "
                         "value=\"1\"/></alpha>\n</clip>"),
              "Anim/bad.xml:3: <alpha> track given twice for one node");
    EXPECT_EQ(ParseError("<clip>\n  <alpha>\n  </alpha>\n</clip>"),
              "Anim/bad.xml:2: <alpha> track without keys");
    EXPECT_EQ(ParseError("<clip>\n  <alpha><key time=\"0\"/></alpha>\n</clip>"),
              "Anim/bad.xml:2: <key> without a value");
    EXPECT_EQ(ParseError("<clip>\n  <alpha>0.5</alpha>\n</clip>"),
              "Anim/bad.xml:2: unexpected text inside <alpha>");
    EXPECT_EQ(ParseError("<animation/>"),
              "Anim/bad.xml:1: the document element must be <clip>, not <animation>");
    // rfind() with position 0 matches only at the start, so this checks the file prefix and leaves
    // the line and the wording open.
    EXPECT_EQ(ParseError("<clip>\n  <alpha>\n</clip>").rfind("Anim/bad.xml:", 0), 0u);  // not well formed
    // 200,000 levels once overflowed the stack of the recursive settings reader.
    EXPECT_EQ(ParseError("<clip>\n" + testing_support::NestedXml(200000, "<alpha>", "</alpha>") + "</clip>"),
              "Anim/bad.xml:65: elements nested deeper than 64 levels");
}

TEST(AnimationClip, LoadsByResourcePathOnceAndNamesTheFileInErrors) {
    testing_support::TempFolder assets;
    std::filesystem::create_directories(assets.Path() / "Anim");
    // The stream is a temporary, so the file is flushed and closed at the end of the statement,
    // before the loader reads it.
    std::ofstream(assets.Path() / "Anim" / "Henry_idle.xml")
        << "<clip wrap=\"loop\">\n  <rotation><key time=\"0\" value=\"0\"/><key time=\"1\" "
           "value=\"10\"/></rotation>\n</clip>\n";
    std::ofstream(assets.Path() / "Anim" / "broken.xml")
        << "<clip>\n  <rotation>\n    <key value=\"0\"/>\n  </rotation>\n</clip>\n";
    engine::ResourceLoader resources(assets.Path());

    auto clip = engine::LoadAnimationClip(resources, "Anim/Henry_idle");
    ASSERT_TRUE(clip) << clip.GetError().Describe();
    EXPECT_EQ(clip.Value()->Name(), "Henry_idle");
    // The first result is still held by clip here, so equal values show that a second load shares
    // the clip in use instead of parsing the file again.
    EXPECT_EQ(engine::LoadAnimationClip(resources, "Anim/Henry_idle").Value(), clip.Value());

    auto broken = engine::LoadAnimationClip(resources, "Anim/broken");
    ASSERT_FALSE(broken);
    // Loading reports the full path on disk, unlike ParseText(), which repeats the path it was
    // given.
    EXPECT_EQ(broken.GetError().Describe(),
              (assets.Path() / "Anim" / "broken.xml").string() + ":3: <key> without a time");
    EXPECT_FALSE(engine::LoadAnimationClip(resources, "Anim/none"));
}

}  // namespace
