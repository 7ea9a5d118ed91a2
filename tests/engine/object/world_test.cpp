/*
 * Exercises the world's ownership of nodes and components: deferred destruction, weak handles,
 * lifecycle callbacks, transforms, sibling order, scene reloads and teardown. Destroy marks
 * objects, and FlushDestroyed later removes them, so many tests check the state on both sides of
 * that call. Recording components append "node:event" strings to a shared journal, whose order is
 * the evidence for callback order. The journal has to be declared before the world because
 * components write to it while the world is being destroyed.
 */
#include "engine/object/world.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/object_frame.h"
#include "tests/support/recording_component.h"

namespace engine {
namespace {

using testing_support::RecordingComponent;
using Journal = std::vector<std::string>;

using testing_support::RunObjectFrame;

TEST(World, DestroyedNodeStaysUsableUntilTheEndOfTheFrame) {
    Journal journal;  // outlives the world, whose end still writes to it
    World world;
    Node* parent = world.CreateNode("parent");
    Node* child = world.CreateNode("child", parent);
    auto* component = child->AddComponent<RecordingComponent>(journal);
    Handle<Node> parentHandle(parent);
    Handle<RecordingComponent> componentHandle(component);

    // Marking the parent marks its whole subtree at once, yet lookups and handles keep finding the
    // child until the flush below.
    world.Destroy(*parent);
    world.Destroy(*parent);  // a second request is harmless
    EXPECT_TRUE(child->IsDestroying());
    EXPECT_EQ(world.FindNode("child"), child);
    EXPECT_EQ(world.FindFirstComponent<RecordingComponent>(), component);
    EXPECT_EQ(componentHandle.Get(), component);

    world.FlushDestroyed();
    EXPECT_FALSE(parentHandle);
    EXPECT_FALSE(componentHandle);
    EXPECT_EQ(world.FindNode("child"), nullptr);
    // Two requests plus the cascade from the parent must still add up to a single OnDestroy for
    // the child's component.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "child:destroy"), 1);
}

TEST(World, HandleToAReusedSlotStaysNone) {
    World world;
    Handle<Node> stale(world.CreateNode("first"));
    world.Destroy(*stale.Get());
    world.FlushDestroyed();
    // The freed slot is taken by the next object; the old handle must not see it.
    Node* successor = world.CreateNode("second");
    // A handle that remembered nothing but its slot would return the second node here, so this
    // guards against one object being taken for another.
    EXPECT_EQ(stale.Get(), nullptr);
    EXPECT_EQ(Handle<Node>(successor).Get(), successor);
}

TEST(World, ParentsHearOfDestructionBeforeChildrenWithTheTreeIntact) {
    // Records the destruction like its base, then looks for the child from inside OnDestroy. The
    // flag therefore tells whether the tree was still linked at that moment, which the journal
    // alone could not show.
    struct Probe : RecordingComponent {
        Probe(Journal& journal, bool& childSeen) : RecordingComponent(journal), _childSeen(childSeen) {}
        void OnDestroy() override {
            RecordingComponent::OnDestroy();
            _childSeen = GetNode().FindChild("child") != nullptr;
        }
        bool& _childSeen;
    };
    Journal journal;  // outlives the world, whose end still writes to it
    World world;
    bool childSeen = false;
    Node* root = world.CreateNode("root");
    root->AddComponent<Probe>(journal, childSeen);
    world.CreateNode("child", root)->AddComponent<RecordingComponent>(journal);
    // Drops the create entries so that the comparison below sees nothing but destruction.
    journal.clear();
    world.Destroy(*root);
    world.FlushDestroyed();
    EXPECT_EQ(journal, (Journal{"root:destroy", "child:destroy"}));
    EXPECT_TRUE(childSeen);
}

// Creation is reported as soon as a component is added, even on an inactive node, whereas start
// waits for the first frame in which the node is active. Node a thus gets one start and two ticks
// over two frames, and b gets neither until it is woken.
TEST(World, LifecycleRunsCreateStartTickInOrderAndOnlyWhileActive) {
    Journal journal;  // outlives the world, whose end still writes to it
    World world;
    Node* node = world.CreateNode("a");
    node->AddComponent<RecordingComponent>(journal, /*ticks=*/true);
    Node* sleeping = world.CreateNode("b");
    sleeping->SetActive(false);
    sleeping->AddComponent<RecordingComponent>(journal, true);
    EXPECT_EQ(journal, (Journal{"a:create", "b:create"}));

    RunObjectFrame(world);
    RunObjectFrame(world);
    EXPECT_EQ(journal, (Journal{"a:create", "b:create", "a:start", "a:tick", "a:tick"}));

    journal.clear();
    sleeping->SetActive(true);
    RunObjectFrame(world);
    // The start of b precedes the tick of a, although a is the older node: pending starts run
    // before the frame's ticks. Node b also ticks in the same frame in which it starts.
    EXPECT_EQ(journal, (Journal{"b:start", "a:tick", "b:tick"}));
}

TEST(World, ComponentsWithoutTickingCostNoTickAndTickingCanStop) {
    Journal journal;  // outlives the world, whose end still writes to it
    World world;
    for (int i = 0; i < 100; ++i) world.CreateNode("passive")->AddComponent<RecordingComponent>(journal);
    auto* ticking = world.CreateNode("t")->AddComponent<RecordingComponent>(journal, true);
    // The hundred passive components must stay out of the ticking count, so idle components add
    // nothing to the tick work.
    EXPECT_EQ(world.TickingCount(), 1u);
    RunObjectFrame(world);
    ticking->SetTicking(false);
    RunObjectFrame(world);
    // The component ticks in the first frame and is switched off before the second, hence one
    // entry after two frames.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "t:tick"), 1);
}

TEST(World, InactiveParentMakesTheSubtreeInactive) {
    World world;
    Node* parent = world.CreateNode("parent");
    Node* child = world.CreateNode("child", parent);
    parent->SetActive(false);
    // A node's own flag is independent of its ancestors; just the hierarchy query takes the
    // inactive parent into account.
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
}

TEST(World, WorldTransformComposesParentsAndSurvivesReparenting) {
    World world;
    Node* parent = world.CreateNode("parent");
    parent->SetLocalPosition({100, 50});
    parent->SetLocalRotation(90);
    parent->SetLocalScale({2, 2});
    Node* child = world.CreateNode("child", parent);
    child->SetLocalPosition({10, 0});

    // The local offset (10, 0) is scaled by 2 to (20, 0), turned by 90 degrees to (0, 20) and
    // moved by (100, 50), which gives (100, 70). Applying the steps in another order would give
    // another point.
    const Vec2 position = child->WorldPosition();
    EXPECT_NEAR(position.x, 100.0f, 1e-4f);
    EXPECT_NEAR(position.y, 70.0f, 1e-4f);
    EXPECT_FLOAT_EQ(child->WorldRotation(), 90.0f);
    EXPECT_EQ(child->WorldScale(), (Vec2{2, 2}));

    // Setting a world position has to run the parent's transform backwards to find the local one,
    // and reading it back checks the round trip.
    child->SetWorldPosition({0, 0});
    EXPECT_NEAR(child->WorldPosition().x, 0.0f, 1e-4f);
    EXPECT_NEAR(child->WorldPosition().y, 0.0f, 1e-4f);

    child->SetWorldPosition({120, 40});
    // Under the parent, world (120, 40) is stored as local (-5, -10). Detaching with the world
    // transform kept must rewrite that to (120, 40) and fold the parent's 90 degrees into the
    // local rotation.
    ASSERT_TRUE(child->SetParent(nullptr, /*keepWorldTransform=*/true));
    EXPECT_NEAR(child->LocalPosition().x, 120.0f, 1e-3f);
    EXPECT_NEAR(child->LocalPosition().y, 40.0f, 1e-3f);
    EXPECT_FLOAT_EQ(child->LocalRotation(), 90.0f);
    // The detached child now counts as a root beside its former parent.
    EXPECT_EQ(world.RootCount(), 2u);
    EXPECT_FALSE(parent->SetParent(parent)) << "a node cannot become its own ancestor";
}

TEST(World, ChildrenKeepOrderAndSiblingIndexMoves) {
    World world;
    Node* parent = world.CreateNode("p");
    for (const char* name : {"a", "b", "c"}) world.CreateNode(name, parent);
    // Moving a to index 2 shifts the others down and gives b, c, a; moving it back to 0 restores
    // a, b, c. The index is the position after the move.
    parent->Child(0).SetSiblingIndex(2);
    EXPECT_EQ(parent->Child(0).Name(), "b");
    EXPECT_EQ(parent->Child(2).Name(), "a");
    parent->Child(2).SetSiblingIndex(0);
    EXPECT_EQ(parent->Child(0).Name(), "a");
}

TEST(World, ReloadKeepsMarkedNodesAndRebuildsTheStartScene) {
    World world;
    int builds = 0;
    // The builder is stored and run again on each reload, so the counter shows how many times the
    // scene was built.
    world.SetStartScene([&builds](World& w) {
        ++builds;
        w.CreateNode("scene-root");
    });
    world.LoadStartScene();
    Node* kept = world.CreateNode("kept");
    kept->SetKeepAcrossReload(true);
    Handle<Node> oldRoot(world.FindNode("scene-root"));

    world.ReloadStartScene();
    EXPECT_EQ(world.FindNode("scene-root"), oldRoot.Get()) << "the reload waits for the end of the frame";
    world.FlushDestroyed();

    EXPECT_EQ(builds, 2);
    EXPECT_FALSE(oldRoot);
    // The old handle is empty while the name is found again, so this is a newly built node and not
    // a survivor.
    EXPECT_NE(world.FindNode("scene-root"), nullptr);
    EXPECT_EQ(world.FindNode("kept"), kept);
}

// The application root's OnDestroy asks for the reload, as a restart does.
struct RestartingRoot : Component {
    static constexpr std::string_view kTypeName = "Tests.RestartingRoot";
    std::string_view TypeName() const override { return kTypeName; }
    // Runs in the middle of a flush, so the reload request arrives while the world is already
    // removing objects.
    void OnDestroy() override { GetWorld().ReloadStartScene(); }
};

TEST(World, ReloadRequestedWhileARootIsDestroyedRunsInTheSameFrame) {
    World world;
    int builds = 0;
    world.SetStartScene([&builds](World& w) {
        ++builds;
        w.CreateNode("root")->AddComponent<RestartingRoot>();
    });
    world.LoadStartScene();
    world.Destroy(*world.FindNode("root"));
    world.FlushDestroyed();
    // One build comes from the load and one from the reload, both done after a single flush. A
    // request left for the next frame would leave the count at 1, and a single root shows that the
    // old one is gone.
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(world.RootCount(), 1u);
}

TEST(World, DestroyingOnlyAComponentKeepsItsNode) {
    Journal journal;  // outlives the world, whose end still writes to it
    World world;
    Node* node = world.CreateNode("n");
    auto* component = node->AddComponent<RecordingComponent>(journal, true);
    world.Destroy(*component);
    // A destroyed component stays reachable through its node until the flush, just as destroyed
    // nodes stay reachable through the world.
    EXPECT_EQ(node->GetComponent<RecordingComponent>(), component);
    world.FlushDestroyed();
    EXPECT_EQ(node->GetComponent<RecordingComponent>(), nullptr);
    EXPECT_EQ(world.TickingCount(), 0u);
    EXPECT_EQ(journal.back(), "n:destroy");
}

TEST(World, PauseAndFocusReachEveryComponent) {
    Journal journal;  // outlives the world, whose end still writes to it
    World world;
    world.CreateNode("a")->AddComponent<RecordingComponent>(journal);
    world.CreateNode("b", world.FindNode("a"))->AddComponent<RecordingComponent>(journal);
    journal.clear();
    world.BroadcastApplicationPause(true);
    world.BroadcastApplicationFocus(false);
    // Each broadcast visits parent before child and finishes before the next one begins. Losing
    // focus is journalled as blur.
    EXPECT_EQ(journal, (Journal{"a:pause", "b:pause", "a:blur", "b:blur"}));
}

TEST(World, DestroyingTheWorldRunsEveryOnDestroyAndLeavesNoObject) {
    // The count is compared with its value at the start instead of zero, so objects living outside
    // this test do not disturb it.
    const std::size_t before = Object::LiveCount();
    Journal journal;
    {
        World world;
        Node* root = world.CreateNode("root");
        for (int i = 0; i < 10; ++i)
            world.CreateNode("leaf", root)->AddComponent<RecordingComponent>(journal);
    }
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "leaf:destroy"), 10);
    EXPECT_EQ(Object::LiveCount(), before);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// On its way out, lets a ticking child go of its parent: the child becomes a new root.
class ReleasesChildOnDestroy final : public Component {
public:
    static constexpr std::string_view kTypeName = "Tests.ReleasesChildOnDestroy";
    std::string_view TypeName() const override { return kTypeName; }
    void OnDestroy() override {
        // Changes the set of roots while the world is tearing it down. A teardown that walked a
        // list fixed beforehand would miss the released child.
        if (GetNode().ChildCount() > 0) GetNode().Child(0).SetParent(nullptr);
    }
};

class Ticks final : public Component {
public:
    static constexpr std::string_view kTypeName = "Tests.Ticks";
    std::string_view TypeName() const override { return kTypeName; }
    void OnCreate() override { SetTicking(true); }
};

TEST(World, ARootMadeWhileTheWorldEndsGoesWithIt) {
    Journal journal;
    // Declared outside the inner scope because it is queried after the world has ended, when it
    // must read as empty.
    Handle<Node> released;
    {
        World world;
        Node* parent = world.CreateNode("parent");
        parent->AddComponent<ReleasesChildOnDestroy>();
        Node* child = world.CreateNode("child", parent);
        child->AddComponent<Ticks>();
        child->AddComponent<RecordingComponent>(journal);
        released = child;
    }
    EXPECT_FALSE(released);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "child:destroy"), 1) << "its components heard of it";
}

}  // namespace
}  // namespace engine
