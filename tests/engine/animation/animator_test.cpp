/*
 * Drives an animator frame by frame over clips and a controller written to a temporary folder, and
 * checks state names, blend weights and the node's position. The fixture writes the files and
 * starts a headless driver on them; a test then parses a template, instantiates it in the driver's
 * world and moves time on through RunFrames. Since each clip holds one fixed position, a weight
 * can be read back from it: 0.25 of the state at x 100 gives 25. The last tests cover graphs
 * refused with file and line, and a controller that cannot be found.
 */
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/animation/animator_controller.h"
#include "engine/core/log.h"
#include "engine/runtime/headless_driver.h"
#include "tests/support/temp_folder.h"

namespace {

using engine::Animator;

// A power of two, so frame times add up without rounding: 8 frames are exactly 0.125 s and 16 are
// exactly 0.25 s, the fade and clip lengths used below.
constexpr double kStep = 1.0 / 64.0;

// Makes the parent folders first, since an ofstream does not create them. The stream is a
// temporary, so the file is flushed and closed before the function returns.
void WriteFile(const std::filesystem::path& file, std::string_view text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// Each state holds the node at its own x, so the blend shows in the position.
class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        WriteFile(
            _assets.Path() / "Anim" / "at_0.xml",
            "<clip wrap=\"loop\"><position><key time=\"0\" value=\"0,0\"/><key time=\"1\" value=\"0,0\"/>"
            "</position></clip>");
        WriteFile(
            _assets.Path() / "Anim" / "at_100.xml",
            "<clip wrap=\"loop\"><position><key time=\"0\" value=\"100,0\"/><key time=\"1\" value=\"100,0\"/>"
            "</position></clip>");
        // No wrap is given, so this clip plays once. Its single key at 0 says nothing about an
        // end, so the length attribute sets it: 0.25 s, or 16 frames.
        WriteFile(_assets.Path() / "Anim" / "hop.xml",
                  "<clip length=\"0.25\"><position><key time=\"0\" value=\"0,50\"/></position></clip>");
        WriteFile(_assets.Path() / "Anim" / "nuklet.xml", R"(<animator default="Idle">
  <state name="Idle" clip="Anim/at_0"/>
  <state name="Good" clip="Anim/at_100"/>
  <state name="Hop" clip="Anim/hop" next="Idle" fade="0.125"/>
</animator>)");
        engine::RuntimeOptions options;
        options.assetsRoot = _assets.Path();
        options.dataFolder = _assets.Path() / "data";
        _driver = std::make_unique<engine::HeadlessDriver>(options, kStep);
        _driver->Start();
    }

    // A text that does not parse marks the test as failed and gives null. EXPECT is used because
    // ASSERT returns without a value and so cannot stand in a function that returns one.
    engine::Node* Instantiate(std::string_view text) {
        engine::TemplateLibrary& templates = _driver->GetRuntime().Templates();
        auto checked = templates.Parse(text, "Prefabs/Creature/test.xml");
        EXPECT_TRUE(checked) << checked.GetError().Describe();
        return checked ? templates.Instantiate(*checked.Value(), _driver->GetWorld()) : nullptr;
    }
    Animator& Creature() {
        engine::Node* node =
            Instantiate(R"(<node name="creature"><Animator controller="Anim/nuklet"/></node>)");
        return *node->GetComponent<Animator>();
    }

    // Declared before the driver, so it is destroyed after it and the assets folder outlasts the
    // runtime that reads from it.
    testing_support::TempFolder _assets;
    std::unique_ptr<engine::HeadlessDriver> _driver;
};

TEST_F(AnimatorTest, EntersTheDefaultState) {
    Animator& animator = Creature();
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_FLOAT_EQ(animator.StateWeight("Idle"), 1.0f);
    EXPECT_TRUE(animator.HasState("Good"));
    EXPECT_FALSE(animator.HasState("Bad"));
    // A fade to an unknown state is refused through the return value.
    EXPECT_FALSE(animator.CrossFade("Bad", 0.1f));
}

TEST_F(AnimatorTest, CrossFadeWeightsRiseAndFallLinearly) {
    Animator& animator = Creature();
    _driver->RunFrames(2);
    ASSERT_TRUE(animator.CrossFade("Good", 0.125f));
    EXPECT_EQ(animator.CurrentState(), "Good");
    EXPECT_TRUE(animator.IsInTransition());
    // 2 frames are 1/32 s, and 1/32 over 0.125 is 0.25; the position is then 0.75 * 0 + 0.25 * 100
    // = 25.
    _driver->RunFrames(2);  // a quarter of the fade
    EXPECT_FLOAT_EQ(animator.StateWeight("Good"), 0.25f);
    EXPECT_FLOAT_EQ(animator.StateWeight("Idle"), 0.75f);
    EXPECT_FLOAT_EQ(animator.GetNode().LocalPosition().x, 25.0f);
    _driver->RunFrames(2);
    EXPECT_FLOAT_EQ(animator.StateWeight("Good"), 0.5f);
    EXPECT_FLOAT_EQ(animator.GetNode().LocalPosition().x, 50.0f);
    _driver->RunFrames(4);  // the fade is over
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_FLOAT_EQ(animator.StateWeight("Good"), 1.0f);
    EXPECT_FLOAT_EQ(animator.StateWeight("Idle"), 0.0f);
    EXPECT_FLOAT_EQ(animator.GetNode().LocalPosition().x, 100.0f);
}

TEST_F(AnimatorTest, AnInterruptingFadeStartsFromTheBlendWithoutAJump) {
    Animator& animator = Creature();
    animator.CrossFade("Good", 0.125f);
    _driver->RunFrames(4);  // Idle 0.5, Good 0.5
    animator.CrossFade("Idle", 0.25f);
    // No frame has run since the second CrossFade, so this shows that the call itself leaves the
    // node where the blend had put it.
    EXPECT_FLOAT_EQ(animator.GetNode().LocalPosition().x, 50.0f);
    // 8 frames are 0.125 s of 0.25 s. The old blend of 0.5 and 0.5 is scaled by half to 0.25 each,
    // and Idle adds the new fade's 0.5 to its share, giving 0.75.
    _driver->RunFrames(8);  // half of the new fade: the earlier blend keeps half its weight
    EXPECT_FLOAT_EQ(animator.StateWeight("Good"), 0.25f);
    EXPECT_FLOAT_EQ(animator.StateWeight("Idle"), 0.75f);
    _driver->RunFrames(8);
    EXPECT_FLOAT_EQ(animator.StateWeight("Idle"), 1.0f);
    EXPECT_FLOAT_EQ(animator.GetNode().LocalPosition().x, 0.0f);
}

TEST_F(AnimatorTest, PlaySwitchesAtOnceAndAStatePlayedOnceGoesOnToItsNext) {
    Animator& animator = Creature();
    animator.Play("Hop");
    _driver->RunFrames(1);
    EXPECT_FLOAT_EQ(animator.StateWeight("Hop"), 1.0f);
    EXPECT_FLOAT_EQ(animator.GetNode().LocalPosition().y, 50.0f);
    // With the frame above this makes 16 frames, the whole length of the clip. The controller's
    // next then starts a fade of 0.125 s to Idle, which the 8 frames below complete.
    _driver->RunFrames(15);  // 0.25 s: the hop has ended
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_TRUE(animator.IsInTransition());
    _driver->RunFrames(8);
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_FLOAT_EQ(animator.StateWeight("Idle"), 1.0f);
}

TEST_F(AnimatorTest, StatesMaySitInTheTemplate) {
    engine::Node* node = Instantiate(R"(<node name="creature">
  <Animator default="B">
    <state name="A" clip="Anim/at_0"/>
    <state name="B" clip="Anim/at_100" speed="2"/>
  </Animator>
</node>)");
    ASSERT_NE(node, nullptr);
    auto* animator = node->GetComponent<Animator>();
    EXPECT_EQ(animator->CurrentState(), "B");
    _driver->RunFrames(4);
    // State time runs at the state's speed: 4 frames are 0.0625 s, doubled to 0.125.
    EXPECT_FLOAT_EQ(animator->CurrentStateTime(), 0.125f);
    EXPECT_FLOAT_EQ(node->LocalPosition().x, 100.0f);
}

TEST_F(AnimatorTest, BadGraphsAreErrorsNamingFileAndLine) {
    engine::TemplateLibrary& templates = _driver->GetRuntime().Templates();
    // Gives a marker for a text that parses, so a graph wrongly accepted shows up as a plain
    // string mismatch and GetError is not asked of a success.
    const auto error = [&](std::string_view text) {
        auto checked = templates.Parse(text, "Prefabs/bad.xml");
        return checked ? std::string("(parsed)") : checked.GetError().Describe();
    };
    EXPECT_EQ(
        error("<node name=\"x\">\n  <Animator>\n    <state name=\"A\" clip=\"Anim/at_0\" loop=\"true\"/>\n"
              "  </Animator>\n</node>"),
        "Prefabs/bad.xml:3: unknown attribute 'loop' on <state>");
    EXPECT_EQ(
        error("<node name=\"x\">\n  <Animator default=\"C\">\n    <state name=\"A\" clip=\"Anim/at_0\"/>\n"
              "  </Animator>\n</node>"),
        "Prefabs/bad.xml:2: default state 'C' does not exist");
    EXPECT_EQ(error("<node name=\"x\">\n  <Animator>\n    <state name=\"A\" clip=\"Anim/at_0\" next=\"Z\"/>\n"
                    "  </Animator>\n</node>"),
              "Prefabs/bad.xml:3: state 'A' goes on to 'Z', which does not exist");
    EXPECT_EQ(error("<node name=\"x\">\n  <Animator>\n    <state name=\"A\" clip=\"Anim/at_0\"/>\n"
                    "    <state name=\"A\" clip=\"Anim/at_0\"/>\n  </Animator>\n</node>"),
              "Prefabs/bad.xml:4: state 'A' given twice");
    EXPECT_EQ(error("<node name=\"x\">\n  <Animator controller=\"Anim/nuklet\" default=\"A\"/>\n</node>"),
              "Prefabs/bad.xml:2: <Animator> takes a controller or states, not both");
    EXPECT_EQ(error("<node name=\"x\">\n  <Animator/>\n</node>"),
              "Prefabs/bad.xml:2: <Animator> needs a controller or states");

    WriteFile(_assets.Path() / "Anim" / "lost.xml",
              "<animator>\n  <state name=\"A\" clip=\"Anim/at_0\"/>\n  <state name=\"B\" "
              "clip=\"Anim/none\"/>\n</animator>");
    engine::ResourceLoader& resources = _driver->GetRuntime().Resources();
    auto lost = engine::LoadAnimatorController(resources, "Anim/lost");
    ASSERT_FALSE(lost);
    EXPECT_EQ(lost.GetError().file, (_assets.Path() / "Anim" / "lost.xml").string());
    EXPECT_EQ(lost.GetError().line, 3);
    EXPECT_NE(lost.GetError().message.find("Anim/none"), std::string::npos);
}

TEST_F(AnimatorTest, AMissingControllerIsLoggedAndLeavesTheAnimatorIdle) {
    // Made before the node, so that it is listening when the controller fails to load.
    engine::LogCapture log;
    engine::Node* node = Instantiate(R"(<node name="creature"><Animator controller="Anim/none"/></node>)");
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Anim/none"), 1u);
    auto* animator = node->GetComponent<Animator>();
    EXPECT_EQ(animator->CurrentState(), "");
    EXPECT_FALSE(animator->Play("Idle"));
    // Frames must still run on an animator that has no state to advance.
    _driver->RunFrames(2);
}

}  // namespace
