/*
 * Tests which enter, stay and exit calls two overlapping trigger boxes deliver to their nodes, and
 * when. A fixture starts a headless runtime with a chosen frame time, places tagged 90x90 boxes
 * with a counting component and moves them frame by frame. Contacts are evaluated per physics
 * step, so the ratio of frame time to step time decides how many are seen in a frame. The counts
 * then follow from plain geometry: two such boxes on one line overlap while their centres are less
 * than 90 apart.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/object/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_system.h"
#include "engine/runtime/headless_driver.h"
#include "tests/support/temp_folder.h"

namespace {

using engine::BoxCollider2D;
using engine::Node;
using engine::PhysicsSystem;

// Counts the contacts its node hears, and may react to them.
class ContactCounter final : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "Tests.ContactCounter";
    std::string_view TypeName() const override { return kTypeName; }

    void OnTriggerEnter(Node& other) override { Hear(enters, other); }
    void OnTriggerStay(Node& other) override { Hear(stays, other); }
    void OnTriggerExit(Node& other) override { Hear(exits, other); }

    int enters = 0;
    int stays = 0;
    int exits = 0;
    std::vector<std::string> partners;
    // Optional reaction to an enter, run after the contact has been counted; left empty, it is
    // skipped.
    std::function<void(Node& other)> onEnter;

private:
    void Hear(int& count, Node& other) {
        ++count;
        // Enters, stays and exits all add a name, so the list is a history of events and one
        // partner can appear many times.
        partners.push_back(other.Name());
        // The counter arrives by reference, and comparing addresses tells an enter from the other
        // two events. The callback comes last because it may destroy nodes, and nothing here
        // touches them afterwards.
        if (&count == &enters && onEnter) onEnter(other);
    }
};

class TriggerContactsTest : public ::testing::Test {
protected:
    // Has to be called first in every test, since the helpers below dereference the driver it
    // creates. The frame time is a parameter so that tests can run one step per frame, several
    // steps, or fewer than one.
    void Start(double frameSeconds) {
        engine::RuntimeOptions options;
        options.assetsRoot = _assets.Path();
        options.dataFolder = _assets.Path() / "data";
        _driver = std::make_unique<engine::HeadlessDriver>(options, frameSeconds);
        _driver->Start();
    }
    engine::World& World() { return _driver->GetWorld(); }
    PhysicsSystem& Physics() { return *PhysicsSystem::Of(World()); }

    // A 90x90 trigger with a counter, at x.
    ContactCounter& Place(std::string name, std::string tag, float x, std::vector<std::string> reactTo = {}) {
        Node* node = World().CreateNode(std::move(name));
        node->SetTag(std::move(tag));
        node->SetLocalPosition({x, 0.0f});
        // An empty reaction list means the node hears every partner; otherwise it hears just those
        // whose tag is listed.
        node->AddComponent<BoxCollider2D>(engine::Vec2{90.0f, 90.0f})->SetReactTo(std::move(reactTo));
        return *node->AddComponent<ContactCounter>();
    }

    // Moves `note` by `dx` before each frame, for `frames` frames.
    void Sweep(Node& note, float dx, int frames) {
        for (int i = 0; i < frames; ++i) {
            // The node moves before the frame runs, so the physics step in that frame already sees
            // the new position.
            note.SetLocalPosition(note.LocalPosition() + engine::Vec2{dx, 0.0f});
            _driver->RunFrames(1);
        }
    }

    // Must stay above the driver: members are destroyed in reverse order, and the folder has to
    // outlast the runtime.
    testing_support::TempFolder _assets;
    std::unique_ptr<engine::HeadlessDriver> _driver;
};

// The note's centre visits -195, -185, ... 195: it overlaps the zone (|x| < 90) at 18 of them.
TEST_F(TriggerContactsTest, ANoteCrossingAZoneEntersStaysEveryStepAndExits) {
    Start(PhysicsSystem::kStepSeconds);  // one step per frame
    ContactCounter& zone = Place("goal_pos_0", "Goal", 0.0f);
    // Starting at -205 makes every visited position end in 5, so no step lands exactly on the
    // 90-unit boundary, where touching and overlapping would be hard to tell apart.
    ContactCounter& note = Place("note", "Note", -205.0f, {"Goal"});
    Sweep(note.GetNode(), 10.0f, 40);
    EXPECT_EQ(Physics().StepCount(), 40u);
    EXPECT_EQ(note.enters, 1);
    // The overlapping centres run from -85 to 85, 18 in all: the first is the enter and the other
    // 17 are stays.
    EXPECT_EQ(note.stays, 17);  // every overlapping step after the enter
    EXPECT_EQ(note.exits, 1);
    EXPECT_EQ(zone.enters, 1);
    EXPECT_EQ(zone.stays, 17);
    EXPECT_EQ(zone.exits, 1);
    EXPECT_EQ(note.partners.front(), "goal_pos_0");
    EXPECT_EQ(zone.partners.front(), "note");
    EXPECT_EQ(Physics().TouchingCount(), 0u);
}

TEST_F(TriggerContactsTest, StaysComeOncePerPhysicsStepNotPerFrame) {
    Start(0.01);  // two frames per step
    Place("goal", "Goal", 0.0f);
    ContactCounter& note = Place("note", "Note", -205.0f);
    // Two frames of 5 units make the same 10 units per step as before, so the counts must match.
    // Stays sent per frame would come out about twice as high.
    Sweep(note.GetNode(), 5.0f, 80);  // the steps see the same path as above
    EXPECT_EQ(Physics().StepCount(), 40u);
    EXPECT_EQ(note.enters, 1);
    EXPECT_EQ(note.stays, 17);
    EXPECT_EQ(note.exits, 1);
}

TEST_F(TriggerContactsTest, ALongFrameRunsSeveralSteps) {
    Start(0.05);  // 2.5 steps per frame
    Place("goal", "Goal", 0.0f);
    ContactCounter& note = Place("note", "Note", 0.0f);
    // The half step left over from each frame must carry into the next: 4 x 2.5 gives ten steps,
    // while dropping the remainder would give eight.
    _driver->RunFrames(4);  // 0.2 s: ten steps
    EXPECT_EQ(Physics().StepCount(), 10u);
    EXPECT_EQ(note.enters, 1);
    EXPECT_EQ(note.stays, 9);
}

// All three boxes lie on the same spot, so tags alone decide who hears whom. The filter belongs to
// the listener: the node called other hears nothing, yet the goal still hears it.
TEST_F(TriggerContactsTest, ThePartnersTagFiltersWhatANodeHears) {
    Start(PhysicsSystem::kStepSeconds);
    ContactCounter& goal = Place("goal", "Goal", 0.0f);
    ContactCounter& other = Place("other", "Other", 0.0f, {"Nobody"});
    ContactCounter& note = Place("note", "Note", 0.0f, {"Goal"});
    _driver->RunFrames(3);
    EXPECT_EQ(note.enters, 1);  // the goal only
    EXPECT_EQ(note.stays, 2);
    // One enter and two stays over three steps, all from the goal, so the overlapping third node
    // never got through.
    EXPECT_EQ(note.partners, (std::vector<std::string>{"goal", "goal", "goal"}));
    EXPECT_EQ(goal.enters, 2);  // hears both: it filters nothing
    EXPECT_EQ(other.enters, 0);
}

TEST_F(TriggerContactsTest, AHandlerMayDestroyNodesSafely) {
    Start(PhysicsSystem::kStepSeconds);
    ContactCounter& goal = Place("goal", "Goal", 0.0f);
    // At -100 the two notes overlap each other but not the goal, so the first frame gives them a
    // contact that neither handler acts on.
    ContactCounter& note = Place("note", "Note", -100.0f);
    ContactCounter& other = Place("other", "Note", -100.0f, {"Goal"});
    // The note destroys itself and the goal destroys the other note, both on their first contact.
    note.onEnter = [&](Node& partner) {
        if (partner.Name() == "goal") World().Destroy(note.GetNode());
    };
    goal.onEnter = [&](Node& partner) {
        if (partner.Name() == "other") World().Destroy(partner);
    };
    _driver->RunFrames(1);
    // Brings the note to -80, within reach of the goal, for a single frame. The note asks for its
    // own destruction there, so its reference must not be used after this line.
    Sweep(note.GetNode(), 20.0f, 1);
    other.GetNode().SetLocalPosition({-80.0f, 0.0f});
    _driver->RunFrames(5);
    EXPECT_EQ(World().FindNode("note"), nullptr);
    EXPECT_EQ(World().FindNode("other"), nullptr);
    EXPECT_EQ(Physics().ColliderCount(), 1u);
    EXPECT_EQ(goal.exits, 0);  // destroyed partners leave without an exit
    // Each partner is destroyed on its enter, before a further step could turn the contact into a
    // stay.
    EXPECT_EQ(goal.stays, 0);
}

TEST_F(TriggerContactsTest, DeactivatingANodeEndsItsContactsWithAnExit) {
    Start(PhysicsSystem::kStepSeconds);
    ContactCounter& goal = Place("goal", "Goal", 0.0f);
    ContactCounter& note = Place("note", "Note", 30.0f);
    _driver->RunFrames(3);
    note.GetNode().SetActive(false);
    _driver->RunFrames(3);
    // Unlike destruction, deactivation delivers an exit, and to both sides, including the node
    // that is now inactive. It comes once, although three frames pass.
    EXPECT_EQ(goal.exits, 1);
    EXPECT_EQ(note.exits, 1);
    EXPECT_EQ(goal.stays, 2);
    note.GetNode().SetActive(true);
    _driver->RunFrames(1);
    // Nothing moved in the meantime, so reactivation counts as a fresh contact with a second
    // enter.
    EXPECT_EQ(goal.enters, 2);
}

TEST_F(TriggerContactsTest, CollidersFollowScaleRotationAndOffset) {
    Start(PhysicsSystem::kStepSeconds);
    ContactCounter& goal = Place("goal", "Goal", 0.0f);
    ContactCounter& note = Place("note", "Note", 120.0f);  // 30 units apart at 90x90
    _driver->RunFrames(1);
    EXPECT_EQ(note.enters, 0);
    // The half widths are now 90 and 45, together 135, which exceeds the distance of 120.
    note.GetNode().SetLocalScale({2.0f, 1.0f});  // 180 wide now: reaches the goal
    _driver->RunFrames(1);
    EXPECT_EQ(note.enters, 1);
    note.GetNode().SetLocalScale({1.0f, 1.0f});
    // With the scale back at 1, the offset puts the box centre at 220, far out of reach, and the
    // contact ends.
    note.GetNode().GetComponent<BoxCollider2D>()->SetOffset({100.0f, 0.0f});
    _driver->RunFrames(1);
    EXPECT_EQ(note.exits, 1);
    // The offset turns with the node: 180 degrees makes it -100, so the box centre moves to 20 and
    // overlaps the goal again.
    note.GetNode().SetLocalRotation(180.0f);  // the offset now points at the goal
    _driver->RunFrames(1);
    EXPECT_EQ(goal.enters, 2);
}

TEST_F(TriggerContactsTest, TemplatesCarryColliders) {
    Start(PhysicsSystem::kStepSeconds);
    engine::TemplateLibrary& templates = _driver->GetRuntime().Templates();
    auto checked = templates.Parse(R"(<node name="note" tag="Note">
  <BoxCollider2D w="90" h="60" offset="0,5" trigger="true" reactTo="Goal, Line"/>
</node>)",
                                   "Prefabs/Unit/note.xml");
    ASSERT_TRUE(checked) << checked.GetError().Describe();
    Node* node = templates.Instantiate(*checked.Value(), World());
    auto* collider = node->GetComponent<BoxCollider2D>();
    EXPECT_EQ(collider->Size(), (engine::Vec2{90.0f, 60.0f}));
    EXPECT_EQ(collider->Offset(), (engine::Vec2{0.0f, 5.0f}));
    // The list is split at commas and the space after the comma is dropped; a tag kept as " Line"
    // would never match.
    EXPECT_EQ(collider->ReactTo(), (std::vector<std::string>{"Goal", "Line"}));
    EXPECT_TRUE(collider->ReactsTo("Line"));
    EXPECT_FALSE(collider->ReactsTo("Note"));
    // The collider is registered as soon as the template is instantiated, with no frame run in
    // between.
    EXPECT_EQ(Physics().ColliderCount(), 1u);

    auto solid =
        templates.Parse("<node name=\"x\">\n  <BoxCollider2D w=\"1\" h=\"1\" trigger=\"false\"/>\n</node>",
                        "Prefabs/bad.xml");
    ASSERT_FALSE(solid);
    EXPECT_EQ(solid.GetError().Describe(),
              "Prefabs/bad.xml:2: only trigger colliders are supported (trigger=\"true\")");
    auto flat =
        templates.Parse("<node name=\"x\">\n  <BoxCollider2D w=\"0\" h=\"1\"/>\n</node>", "Prefabs/bad.xml");
    ASSERT_FALSE(flat);
    EXPECT_EQ(flat.GetError().line, 2);
}

}  // namespace
